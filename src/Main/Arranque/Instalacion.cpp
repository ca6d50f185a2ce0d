#include "Main/Arranque/Instalacion.h"

#include "base/CompararTextos.h"

#include <algorithm>
#include <cstring>

#include "platform/Plataforma.h"

Instalacion* g_Instalacion = nullptr;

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
