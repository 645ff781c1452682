/*
 * Turns a mismatch between a record and its views into a DataRecordError whose text names the
 * field index; the reader and writer templates in the header call these functions.
 */
#include "platform/toolkit/data_record.h"

#include <string>

namespace tk::data_record_detail {

void ThrowWrongType(std::size_t index, const std::type_info& held, const std::type_info& wanted) {
    throw DataRecordError("data record field " + std::to_string(index) + " holds " + held.name() +
                          ", the view takes " + wanted.name());
}

void ThrowNoField(std::size_t index, const char* reason) {
    throw DataRecordError("data record field " + std::to_string(index) + " " + reason);
}

}  // namespace tk::data_record_detail
