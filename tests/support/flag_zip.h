#pragma once

// Flag pictures and the flag archive FLAG.ZIP, made by a test.

#include <gtest/gtest.h>
#include <zip.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <filesystem>
#include <map>
#include <string>

namespace chronivo::test {

// A PNG of the given size in one colour; the archive's members are named .gif, and a picture
// is known by its content.
inline QByteArray OneColourPng(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Writes FLAG.ZIP into `folder` (in place of one there) with the given members.
inline void WriteFlagZip(const std::filesystem::path& folder,
                         const std::map<std::string, QByteArray>& members) {
    int error = 0;
    zip_t* archive = zip_open((folder / "FLAG.ZIP").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr) << "libzip error " << error;
    for (const auto& [name, bytes] : members) {
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(),
                                                 static_cast<zip_uint64_t>(bytes.size()), 0);
        ASSERT_NE(source, nullptr);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

}  // namespace chronivo::test
