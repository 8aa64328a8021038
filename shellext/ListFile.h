#pragma once

#include <string>
#include <string_view>
#include <vector>

// A list file being written: FF FE, then each path in UTF-16LE followed by 0A 00.
class ListFile {
public:
    ~ListFile();

    // Creates a new file named nmrXXXXXX in ListFileFolder(), mode 0600; false when it cannot.
    bool Create();
    bool WriteByteOrderMark();
    bool WritePath(std::u16string_view path);
    // Closes the file; false when the last writes did not reach it.
    bool Close();

    const std::string& Path() const { return path; }

private:
    bool WriteAll(const unsigned char* bytes, std::size_t size);

    int fd = -1;
    std::string path;
};
