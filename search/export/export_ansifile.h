#pragma once
// A text file in the ANSI code page (Windows-1252) with CR LF line ends, as the result list
// exports and the mark import report are written.
#include <cstdio>
#include <string>
#include <string_view>

namespace pk {

enum class Ansianlegen { neu, ueberschreiben };

class TAnsiTextWriter {
  public:
    // `neu` fails when the file exists, so nothing is ever written over a file by accident.
    TAnsiTextWriter(const std::string& filename, Ansianlegen art);
    ~TAnsiTextWriter();
    TAnsiTextWriter(const TAnsiTextWriter&) = delete;
    TAnsiTextWriter& operator=(const TAnsiTextWriter&) = delete;

    bool isopen() const { return ffile != nullptr; }
    // The system's text of the first failure.
    const std::string& error() const { return ferror; }

    // Writes the text (characters outside the code page become "?") and CR LF.
    void WriteLine(std::string_view utf8);
    // Flushes and closes; false when any step failed. A failed file is removed.
    bool close();
    // Closes and removes the file (a cancelled export leaves nothing behind).
    void discard();

  private:
    void fail();
    void flush();

    std::string ffilename;
    std::FILE* ffile = nullptr;
    std::string fbuffer;
    std::string ferror;
};

}  // namespace pk
