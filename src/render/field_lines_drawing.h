#pragma once
// The picked sphere's field lines, drawn in the box: light lines with small filled arrowheads
// along them pointing the way of the field, each head turned to face the camera. Opaque, drawn
// after the spheres and before anything translucent.
#include "field_lines.h"

#include <vector>

namespace render {

class FieldLinesDrawing {
  public:
    // In box coordinates, the camera's transform current, seen from `eye`. Every GL state it
    // changes is put back, so a frame without lines is drawn as before.
    void draw(const std::vector<FieldLine>& lines, const double eye[3]);

  private:
    void addArrowheads(const FieldLine& line, const double eye[3]);

    std::vector<float> lineVertices_;
    std::vector<unsigned> lineIndices_;
    std::vector<float> headVertices_;
};

} // namespace render
