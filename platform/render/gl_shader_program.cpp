/*
 * Compiles a vertex and a fragment shader behind one shared prefix and links them into a program.
 * The result moves into program_ only after a successful link, so a failure at any step leaves the
 * object empty and uniform() then answers -1.
 */
#include "platform/render/gl_shader_program.h"

#include <string>
#include <vector>

#include "platform/core/log.h"

namespace lr {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // GL's length includes the closing null and is 0 when there is no log, so at least one byte is
    // kept for the text to end on.
    std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    // Going through c_str() stops at the first null: a log of length 6 holding "error" comes back
    // as 5 characters.
    return text.c_str();
}

GlShader compile(GLenum stage, const std::string& source, std::string_view name, Log& log) {
    GlShader shader(glCreateShader(stage));
    const char* text = source.c_str();
    // The null length array tells GL that the text ends at its null character. GL copies the
    // source here, so the string need not outlive the call.
    glShaderSource(shader.id(), 1, &text, nullptr);
    glCompileShader(shader.id());
    GLint ok = 0;
    glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &ok);
    if (!ok) {
        log.write("GlShaderProgram " + std::string(name) + ": the " +
                  (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                  " shader does not compile: " + infoLog(shader.id(), false));
        return {};
    }
    return shader;
}

}  // namespace

GlShaderProgram::GlShaderProgram(GlslDialect dialect, const char* vertexBody,
                                 const char* fragmentBody, std::string_view name, Log& log,
                                 std::string_view defines) {
    const std::string prefix = shaderPrefix(dialect) + std::string(defines);
    GlShader vs = compile(GL_VERTEX_SHADER, prefix + vertexBody, name, log);
    GlShader fs = compile(GL_FRAGMENT_SHADER, prefix + fragmentBody, name, log);
    // Tested only after both stages have compiled, so one run logs the errors of both.
    if (!vs || !fs) return;
    GlProgram program(glCreateProgram());
    glAttachShader(program.id(), vs.id());
    glAttachShader(program.id(), fs.id());
    glLinkProgram(program.id());
    GLint ok = 0;
    glGetProgramiv(program.id(), GL_LINK_STATUS, &ok);
    // The linked program no longer needs its shaders. One left attached would outlive its own
    // deletion until the program went too.
    glDetachShader(program.id(), vs.id());
    glDetachShader(program.id(), fs.id());
    if (!ok) {
        log.write("GlShaderProgram " + std::string(name) +
                  ": does not link: " + infoLog(program.id(), true));
        return;
    }
    program_ = std::move(program);
}

GLint GlShaderProgram::uniform(const char* name) const {
    return program_ ? glGetUniformLocation(program_.id(), name) : -1;
}

}  // namespace lr
