// Where the schema tests find their outside services and data.
//
// scripts/mariadb-start writes $KELO_TEST_RUNDIR/mariadb.env (default
// /tmp/kelo-test-services). Without it the server tests skip, or fail when
// KELO_REQUIRE_SERVICES=1 (as CI sets it).
#pragma once

#include <map>
#include <optional>
#include <string>

#include "schema/connection_recipe.h"

namespace kelo::schema::test {

using ServiceEnv = std::map<std::string, std::string>;

std::string serviceEnvPath();

// The KELO_TEST_* settings, or nullopt when the file is absent.
std::optional<ServiceEnv> serviceEnv();

bool servicesRequired();

// Why a service test cannot run, worded for the skip or failure message.
std::string missingServiceReason();

// One of the Access test databases kept in tests/fixtures/access.
std::string testdataFile(const std::string& name);

// A fixture of this folder.
std::string fixtureFile(const std::string& name);

// Database page settings that reach the test server directly.
ConnectionSettings mysqlSettings(const ServiceEnv& env, const std::string& database);

// Single-quoted for the shell.
std::string shellQuoted(const std::string& text);

// Runs a query through the mariadb command-line client (an oracle independent
// of the code under test) and returns its tab-separated output.
std::string mysqlQuery(const ServiceEnv& env, const std::string& database,
                       const std::string& sql);

}  // namespace kelo::schema::test

// In a fixture's SetUp: skip (or fail when services are required) without
// the server settings.
#define KELO_REQUIRE_MARIADB(envOptional)                                    \
  do {                                                                       \
    if (!(envOptional)) {                                                    \
      if (::kelo::schema::test::servicesRequired()) {                        \
        FAIL() << ::kelo::schema::test::missingServiceReason();              \
      }                                                                      \
      GTEST_SKIP() << ::kelo::schema::test::missingServiceReason();          \
    }                                                                        \
  } while (false)
