#pragma once
// The mark around the picked sphere: a bright wire cage a little larger than the sphere,
// unlit and untextured so it shows in either look.
namespace render {

void drawSelectionMark(float sphereRadius);

} // namespace render
