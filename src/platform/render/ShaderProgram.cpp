// GLSL programs: compile, link, look up uniforms.
#include "platform/render/ShaderProgram.h"

#include <vector>

namespace platform {

namespace {

// The compiler's log of a shader or the linker's of a program, read by that kind's two calls.
std::string InfoLog(GLuint object, PFNGLGETSHADERIVPROC getParameter, PFNGLGETSHADERINFOLOGPROC getLog) {
    // The reported length counts the terminating null and is 0 when there is no log; the extra
    // zeroed char keeps the buffer a valid, empty string even then.
    GLint len = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(static_cast<size_t>(len) + 1, '\0');
    getLog(object, len, nullptr, log.data());
    return log.data();
}

// Returns a shader the caller must delete, or 0 with `error` filled and nothing left to free.
GLuint Compile(GLenum stage, const char* source, std::string& error) {
    GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                InfoLog(s, glGetShaderiv, glGetShaderInfoLog);
        // The log has to be read before this, since deleting the shader discards it.
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

// The GL context must still be current here.
ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // While attached, the shaders are only flagged for deletion; GL frees them along with the
    // program, so both link outcomes are covered.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "link: " + InfoLog(program_, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(program_);
        // Keeps the destructor from deleting the same name again.
        program_ = 0;
        return false;
    }
    return true;
}

// Asks GL once per name, after a successful Build. A name that is not an active uniform gives -1,
// which is cached too and which glUniform calls silently ignore.
GLint ShaderProgram::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    GLint loc = glGetUniformLocation(program_, name);
    uniforms_.emplace(name, loc);
    return loc;
}

}  // namespace platform
