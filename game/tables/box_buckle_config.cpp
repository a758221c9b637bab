/*
 * Supplies the clasp model rows, keyed by ID; a repeated ID throws on first use.
 */
#include "game/tables/box_buckle_config.h"

constinit const Table<Class_BoxBuckleConfig> BoxBuckleConfig::list{
    "BoxBuckleConfig", &Class_BoxBuckleConfig::ID, &BoxBuckleConfig::Rows};

std::vector<Class_BoxBuckleConfig> BoxBuckleConfig::Rows() {
  return {
#include "game/tables/data/box_buckle_config.inc"
  };
}
