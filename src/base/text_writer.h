#pragma once

// Writing text files so that the program's readers (ReadTextLines, DecodeTextLines) give back
// exactly the lines that were written.

#include <string>
#include <string_view>
#include <vector>

namespace chronivo {

// `text` as one line of a text file that reads back as it stands. What a line cannot hold is
// dropped: line feeds (a line ends there), NUL characters (they make the file binary) and
// carriage returns at its end (a reader takes them for the line end). Bytes that are not UTF-8
// are taken as Windows-1252, as a reader would take the whole file.
std::string FileLine(std::string_view text);

// The text of a file holding `lines`: each a FileLine ended by a line feed. Byte-order marks
// at the start of the first line are dropped too, since a reader takes one for the file's mark.
std::string TextFileContent(const std::vector<std::string>& lines);

}  // namespace chronivo
