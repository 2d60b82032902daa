/*
 * Builds shader programs from content files and hands them their uniforms. Both stages come from
 * one body of text, told apart by the defines put before it. After linking, the locations of all
 * active uniforms are stored by name, so setting one later needs no query to the driver. The cache
 * keeps each program it builds for as long as it lives itself.
 */
#include "platform/render/gl/program.h"

#include <fmt/format.h>

#include <array>
#include <sstream>

#include "platform/io/content.h"

namespace hb::gl {
namespace {

using Message = std::array<char, 2048>;

/// Replaces each `#include "Name"` line by `Shaders/Name.glsli`.
std::string WithIncludes(const std::string& source) {
    constexpr std::string_view kDirective = "#include \"";
    std::istringstream lines(source);
    std::string expanded;
    for (std::string line; std::getline(lines, line);) {
        // Only a directive at the very start of a line counts, and included text is not searched
        // for further ones.
        if (line.starts_with(kDirective)) {
            const std::string name = line.substr(kDirective.size(), line.rfind('"') - kDirective.size());
            line = Content::Read("Shaders/" + name, ".glsli");
        }
        expanded += line + '\n';
    }
    return expanded;
}

}  // namespace

Program::Program(const std::string& name, const std::string& defines) {
    // The version has to be the first line of a shader, so the defines follow it.
    std::string prelude = "#version 300 es\nprecision highp float;\n";
    std::istringstream names(defines);
    for (std::string define; names >> define;) prelude += "#define " + define + "\n";
    const std::string body = WithIncludes(Content::Read("Shaders/" + name, ".glsl"));
    // VARYING lets one declaration serve as the output of this stage and the input of the next.
    Attach(GL_VERTEX_SHADER, prelude + "#define VERTEX\n#define VARYING out\n" + body);
    Attach(GL_FRAGMENT_SHADER, prelude + "#define VARYING in\n" + body);
    glLinkProgram(program.Id());

    GLint linked = 0;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
    // Compiling is not checked separately, because a stage that failed makes linking fail too. The
    // message then joins the logs of both stages and of the link.
    if (!linked) {
        std::array<GLuint, 2> stages{};
        glGetAttachedShaders(program.Id(), stages.size(), nullptr, stages.data());
        Message first{}, second{}, link{};
        glGetShaderInfoLog(stages[0], first.size(), nullptr, first.data());
        glGetShaderInfoLog(stages[1], second.size(), nullptr, second.data());
        glGetProgramInfoLog(program.Id(), link.size(), nullptr, link.data());
        throw ContentError(
            fmt::format("Shaders/{}.glsl ({}): {}{}{}", name, defines, first.data(), second.data(), link.data()));
    }
    ListUniforms();
}

void Program::Attach(GLenum stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program.Id(), shader);
    // Only marks the shader: it lives on while attached, so its log can still be read after a
    // failed link.
    glDeleteShader(shader);
}

void Program::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(program.Id(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        Message name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program.Id(), i, name.size(), nullptr, &size, &type, name.data());
        locations[name.data()] = glGetUniformLocation(program.Id(), name.data());
        // Anything but a single float is fetched with GetVector.
        if (name[0] == '_') materialUniforms.push_back({name.data(), type == GL_FLOAT});
    }
}

GLint Program::Location(std::string_view name) const {
    const auto found = locations.find(name);
    // OpenGL silently ignores location -1, so callers may set uniforms that a variant lacks.
    return found == locations.end() ? -1 : found->second;
}

void Program::SetMaterialUniforms(const Material& material) const {
    for (const auto& [name, isFloat] : materialUniforms) {
        if (isFloat) {
            Set(name, material.GetFloat(name));
        } else {
            Set(name, material.GetVector(name));
        }
    }
}

const Program& ProgramCache::Get(const std::string& name, const std::string& defines) {
    // Compiles only when the pair is new; if that throws, nothing is stored and the next request
    // tries again. Defines are compared as text, so another order or a trailing space makes a
    // separate program. Map entries stay in place, which keeps returned references valid.
    return programs.try_emplace({name, defines}, name, defines).first->second;
}

}  // namespace hb::gl
