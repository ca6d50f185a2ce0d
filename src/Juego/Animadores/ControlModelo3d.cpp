#include "Juego/Animadores/ControlModelo3d.h"

#include "Juego/Animadores/InterfazRepresentacion.h"
#include "Juego/Registros/Registros.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"

#include <cstring>

namespace {

constexpr uint32_t kMaxPalabra = 255;

}  // namespace

int32_t ControlModelo3d::Inicializa(const InterfazRepresentacion*)
{
    Libera();
    inicializado = true;
    return 0;
}

int32_t ControlModelo3d::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, &inicializado, flujo);
}

bool IsSinControl(const char* palabra) { return palabra != nullptr && IgualesSinMayusculas(palabra, "NINGUNO"); }

ControlModelo3d* CreaControlModelo(const char* palabra, const InterfazRepresentacion* representacion)
{
    if (palabra == nullptr || IsSinControl(palabra)) return nullptr;
    ControlModelo3d* control = RegistroControladoresModelo::CreaPorNombre(palabra);
    if (control == nullptr) return nullptr;
    if (control->Inicializa(representacion) == 0 && representacion != nullptr) {
        control->SetMaterialOrugaIzq(representacion->GetMaterialOrugaIzq());
        control->SetMaterialOrugaDer(representacion->GetMaterialOrugaDer());
    }
    return control;
}

int32_t GrabaCargaControlModelo(int32_t direccion, FlujoGrabaCarga* flujo, ControlModelo3d*& control)
{
    if (direccion == GRABA) {
        const char* palabra = control != nullptr ? RegistroControladoresModelo::GetNombreDeObjeto(control) : nullptr;
        uint32_t longitud = palabra != nullptr ? uint32_t(std::strlen(palabra)) : 0;
        if (GrabaCargaValor(direccion, &longitud, flujo) != 0) return 1;
        if (longitud == 0) return 0;
        if (flujo->Escribe(palabra, longitud) != longitud) return 1;
        return control->Serializa(direccion, flujo);
    }
    delete control;
    control = nullptr;
    uint32_t longitud = 0;
    if (GrabaCargaValor(direccion, &longitud, flujo) != 0) return 1;
    if (longitud == 0) return 0;
    // A keyword longer than any the registry holds names no class: its record cannot be found.
    if (longitud > kMaxPalabra || longitud > flujo->GetRestantes()) return 1;
    char palabra[kMaxPalabra + 1] = {};
    if (flujo->Lee(palabra, longitud) != longitud) return 1;
    control = RegistroControladoresModelo::CreaPorNombre(palabra);
    if (control == nullptr) return 1;
    if (control->Serializa(direccion, flujo) != 0) {
        delete control;
        control = nullptr;
        return 1;
    }
    return 0;
}
