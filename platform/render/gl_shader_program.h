#pragma once

#include <string>
#include <string_view>

#include "platform/render/gl_handle.h"
#include "platform/render/shader_sources.h"

namespace lr {

class Log;

/// A linked vertex + fragment program. Compile and link errors go to the log with the
/// driver's message; the program is then empty (valid() false) and draws nothing.
class GlShaderProgram {
public:
    GlShaderProgram() = default;
    /// `defines` go after the version line, before both bodies ("#define TEXTURED\n").
    GlShaderProgram(GlslDialect dialect, const char* vertexBody, const char* fragmentBody,
                    std::string_view name, Log& log, std::string_view defines = {});

    bool valid() const { return static_cast<bool>(program_); }
    GLuint id() const { return program_.id(); }
    /// -1 when the uniform does not exist or was optimised away (GL ignores -1).
    GLint uniform(const char* name) const;

private:
    GlProgram program_;
};

}  // namespace lr
