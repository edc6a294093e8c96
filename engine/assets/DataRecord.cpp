/*
 * Keeps one table of data record factories behind static functions, which add entries, create
 * records by name and look up names by type.
 */
#include "engine/assets/DataRecord.h"

#include "engine/assets/TypeRegistry.h"

namespace engine {

namespace {

detail::TypeRegistry<DataRecord>& Table() {
    // Built on first use, so registering from another file's static initialiser works too.
    static detail::TypeRegistry<DataRecord> table;
    return table;
}

}  // namespace

void DataRecordRegistry::Add(std::string name, std::type_index type, std::function<std::unique_ptr<DataRecord>()> factory) {
    Table().Add(std::move(name), type, std::move(factory), "data record");
}

bool DataRecordRegistry::Contains(std::string_view name) { return Table().Contains(name); }

std::unique_ptr<DataRecord> DataRecordRegistry::Create(std::string_view name) { return Table().Create(name); }

std::string DataRecordRegistry::NameOf(const std::type_info& type) { return Table().NameOf(type); }

}  // namespace engine
