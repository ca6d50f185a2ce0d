#include "Main/Arranque/Instalacion.h"

#include <algorithm>
#include <cstring>

#include "platform/Plataforma.h"

Instalacion* g_Instalacion = nullptr;

namespace {

bool IgualesSinMayusculas(const std::string& a, const char* b)
{
    const size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
        if ((ca >= 'A' && ca <= 'Z' ? ca + 32 : ca) != (cb >= 'A' && cb <= 'Z' ? cb + 32 : cb)) return false;
    }
    return true;
}

}  // namespace

std::string Instalacion::NormalizaCarpeta(const std::string& carpeta)
{
    std::string resultado = carpeta;
    std::replace(resultado.begin(), resultado.end(), '/', '\\');
    if (!resultado.empty() && resultado.back() != '\\') resultado += '\\';
    return resultado;
}

int Instalacion::Lee()
{
    Libera();
    const std::string actual = NormalizaCarpeta(plataforma::CarpetaActual());
    m_dirCd = actual;
    m_dirIns = actual;
    m_tieneExtraMision = false;
    m_extraMision.clear();

    for (const plataforma::Ajuste& ajuste : plataforma::LeeAjustes()) {
        if (ajuste.nombre.empty() || ajuste.valor.empty()) continue;
        if (IgualesSinMayusculas(ajuste.nombre, "ExtraMision")) {
            m_extraMision = ajuste.valor;
            m_tieneExtraMision = true;
        } else if (IgualesSinMayusculas(ajuste.nombre, "DirCd")) {
            m_dirCd = NormalizaCarpeta(ajuste.valor);
        } else if (IgualesSinMayusculas(ajuste.nombre, "DirIns")) {
            m_dirIns = NormalizaCarpeta(ajuste.valor);
        }
    }
    m_inicializado = true;
    return 0;
}

void Instalacion::Libera()
{
    if (!m_inicializado) return;
    m_extraMision.clear();
    m_tieneExtraMision = false;
    m_dirCd.clear();
    m_dirIns.clear();
    m_inicializado = false;
}
