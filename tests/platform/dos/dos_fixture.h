// A DOS instance over a temporary tree, with helpers to make host files and read them back.
#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos/dos.h"
#include "support/temp_dir.h"

namespace dostest {

class DosTest : public ::testing::Test {
  protected:
    DosTest();

    // The start directory: C:\ of the DOS instance.
    const std::filesystem::path& Start() const { return start_; }
    std::filesystem::path WriteHostFile(std::string_view relative, std::string_view bytes = "x");
    std::filesystem::path MakeHostDirectory(std::string_view relative);
    std::string ReadHostFile(std::string_view relative) const;
    static void MakeReadOnly(const std::filesystem::path& path);

    // Starts a fresh DOS instance with these program arguments.
    void Restart(std::vector<std::string> arguments = {});
    dos::Dos& Dos() { return *dos_; }

    // The whole file reached by `dosName`, or "<error N>" with the DOS error of opening it.
    std::string ReadDosFile(std::string_view dosName);

    testsupport::TempDir temp_;
    std::filesystem::path start_;
    std::ostringstream output_;
    std::unique_ptr<dos::Dos> dos_;
};

// Bytes of a string, for the DOS calls that take spans.
std::span<const std::uint8_t> Bytes(std::string_view text);

}  // namespace dostest
