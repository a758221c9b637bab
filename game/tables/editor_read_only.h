#pragma once
// Marks a component's state field as one the engine's editor shows but does not let a designer
// edit. It carries no data and changes nothing at run time:
//   EDITOR_READ_ONLY int curIndex = 0;
struct EditorReadOnlyAttribute {};

#define EDITOR_READ_ONLY
