// The state of one DOS instance, shared by the files that implement its services.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/drive_table.h"
#include "platform/dos/fault_seam.h"
#include "platform/dos/file_table.h"
#include "platform/dos/parameter_translation.h"

namespace dos {

struct Dos::Impl {
    // `startDirectory` is copied into `drives`, not moved, because TranslateParameters still reads
    // it afterwards. The `dos::` prefix is needed: inside Dos, plain TypedParameters would name
    // the member function.
    Impl(std::filesystem::path startDirectory, const std::vector<std::string>& arguments,
         std::ostream& out, const std::filesystem::path& hostRoot)
        : drives(startDirectory, hostRoot),
          parameters(TranslateParameters(arguments, startDirectory, hostRoot)),
          typedParameters(dos::TypedParameters(arguments)),
          standardOutput(out) {}

    DriveTable drives;
    FileTable files;
    FaultSeam faults;
    std::vector<std::string> parameters;
    std::vector<std::string> typedParameters;
    // Not owned: the stream must outlive the Dos object, whose output calls write to it.
    std::ostream& standardOutput;
};

}  // namespace dos
