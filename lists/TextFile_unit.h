#pragma once
// Line-oriented UTF-8 text files with a byte order mark, as the playlist import, export and
// check read and write them. Failures leave a German text in error() instead of throwing.
#include <cstdio>
#include <string>
#include <string_view>

namespace pk {

class TTextFileBase {
  public:
    virtual ~TTextFileBase() = default;
};

class TTextFileReader : public TTextFileBase {
  public:
    // Opens the file; it must begin with the byte order mark EF BB BF.
    explicit TTextFileReader(const std::string& filename);
    ~TTextFileReader() override;
    TTextFileReader(const TTextFileReader&) = delete;
    TTextFileReader& operator=(const TTextFileReader&) = delete;

    bool isopen() const { return fopen; }
    const std::string& error() const { return ferror; }

    // The next line without its line end (CR LF, LF or CR); malformed UTF-8 becomes U+FFFD.
    std::string ReadLine();
    // True once every line has been read.
    bool EndOfFile();

  private:
    bool fill();
    void close();

    std::FILE* frtext = nullptr;
    bool fopen = false;
    std::string ferror;
    std::string fbuffer;
    size_t fpos = 0;
    bool feof = false;
};

class TTextFileWriter : public TTextFileBase {
  public:
    // With appendfile the text goes to the end of the file; a new or empty file gets the byte
    // order mark first in either case.
    TTextFileWriter(const std::string& filename, bool appendfile);
    ~TTextFileWriter() override;
    TTextFileWriter(const TTextFileWriter&) = delete;
    TTextFileWriter& operator=(const TTextFileWriter&) = delete;

    bool isopen() const { return fopen; }
    const std::string& error() const { return ferror; }

    // Writes the text and CR LF.
    bool WriteLine(std::string_view s);
    // Flushes and closes; false when any write failed.
    bool close();

  private:
    std::string ffilename;
    std::FILE* fwtext = nullptr;
    bool fopen = false;
    bool fgood = true;
    std::string ferror;
};

}  // namespace pk
