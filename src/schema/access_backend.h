// Schema backend over libmdb: reads Access files directly, read-only.
#pragma once

#include <memory>
#include <string>

#include "schema/schema_backend.h"

namespace kelo::schema {

std::unique_ptr<SchemaBackend> openAccessBackend(const std::string& path);

}  // namespace kelo::schema
