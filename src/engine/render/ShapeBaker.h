#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace ham {

class Value;

/// The model for a template's list of shapes. Equal lists give the same model, in whichever
/// templates they stand. Throws TemplateError on a bad list.
std::shared_ptr<const Model> BakeShapes(const Value& list);

}  // namespace ham
