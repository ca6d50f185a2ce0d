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
    dirCd = actual;
    dirIns = actual;
    tieneExtraMision = false;
    extraMision.clear();

    for (const plataforma::Ajuste& ajuste : plataforma::LeeAjustes()) {
        if (ajuste.nombre.empty() || ajuste.valor.empty()) continue;
        if (IgualesSinMayusculas(ajuste.nombre, "ExtraMision")) {
            extraMision = ajuste.valor;
            tieneExtraMision = true;
        } else if (IgualesSinMayusculas(ajuste.nombre, "DirCd")) {
            dirCd = NormalizaCarpeta(ajuste.valor);
        } else if (IgualesSinMayusculas(ajuste.nombre, "DirIns")) {
            dirIns = NormalizaCarpeta(ajuste.valor);
        }
    }
    inicializado = true;
    return 0;
}

void Instalacion::Libera()
{
    if (!inicializado) return;
    extraMision.clear();
    tieneExtraMision = false;
    dirCd.clear();
    dirIns.clear();
    inicializado = false;
}
