#include "Main/Aplicacion/FuentesPrograma.h"

#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "data/ConfigFuentes.h"

namespace {
constexpr uint32_t kMedidaPequena = 16;
}

bool FuentesPrograma::IsIdiomaOriental() { return g_ConfigFuentes != nullptr && g_ConfigFuentes->idiomaOriental != 0; }

GEFuente* FuentesPrograma::Carga(const char* fichero, bool pequena)
{
    std::unique_ptr<GEFuente> fuente = GEFuente::Crea(fichero);
    if (!fuente) return nullptr;
    if (pequena) {
        fuente->altoLinea = kMedidaPequena;
        fuente->offsetVerticalComun = static_cast<int32_t>(kMedidaPequena);
    }
    return fuente.release();
}

void FuentesPrograma::Libera(GEFuente* fuente) { delete fuente; }
