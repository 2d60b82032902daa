#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/device_object.h"
#include "platform/render/material.h"

namespace hb::gl {

/// One variant of `content/Shaders/<name>.glsl`, which holds both stages.
class Program {
public:
    /// `defines` are names separated by spaces. Throws with the compiler's message.
    Program(const std::string& name, const std::string& defines);

    void Use() const { glUseProgram(program.Id()); }

    /// These apply to the program in use, and skip uniforms that it does not have.
    void Set(std::string_view name, int value) const { glUniform1i(Location(name), value); }
    void Set(std::string_view name, float value) const { glUniform1f(Location(name), value); }
    void Set(std::string_view name, Vec2 value) const { glUniform2fv(Location(name), 1, &value.x); }
    void Set(std::string_view name, Vec3 value) const { glUniform3fv(Location(name), 1, &value.x); }
    void Set(std::string_view name, Vec4 value) const { glUniform4fv(Location(name), 1, &value.x); }
    void Set(std::string_view name, const Mat4& value) const {
        glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
    }

    /// Uniforms whose names start with an underscore take the material's value of that name.
    bool HasMaterialUniforms() const { return !materialUniforms.empty(); }
    void SetMaterialUniforms(const Material& material) const;

private:
    struct MaterialUniform {
        std::string name;
        bool isFloat;
    };

    void Attach(GLenum stage, const std::string& source) const;
    void ListUniforms();
    GLint Location(std::string_view name) const;

    DeviceObject program{DeviceObject::Kind::Program};
    std::map<std::string, GLint, std::less<>> locations;
    std::vector<MaterialUniform> materialUniforms;
};

/// Compiles each variant when it is first asked for.
class ProgramCache {
public:
    const Program& Get(const std::string& name, const std::string& defines = {});

private:
    std::map<std::pair<std::string, std::string>, Program> programs;
};

}  // namespace hb::gl
