# Shared by check-format.sh and format.sh: the clang-format to use and the C++ files it covers.
# Layout differs between clang-format versions; .clang-format is written for version 14 (Debian 12).
if [ -z "${CLANG_FORMAT:-}" ]; then
  if command -v clang-format-14 >/dev/null; then CLANG_FORMAT=clang-format-14; else CLANG_FORMAT=clang-format; fi
fi
if ! command -v "$CLANG_FORMAT" >/dev/null; then
  echo "clang-format not found (bash scripts/setup.sh installs it)" >&2
  exit 2
fi
dirs=()
for d in src tests bench fuzz; do [ -d "$d" ] && dirs+=("$d"); done
mapfile -t CXX_FILES < <(find "${dirs[@]}" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.cc' -o -name '*.hpp' \) | LC_ALL=C sort)
