// Fuzz target: a mission list file ("MISIONES.DAT" and the extra lists), in the tagged text form or
// the binary form. Every entry read is asked every look-up, and what it holds must keep the
// limits of its fields.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Juego/Mision/ListaMisiones.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"

namespace {

GestorFicherosDatos s_gestor;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    s_gestor.Inicializa();
    g_GestorFicherosDatos = &s_gestor;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    FicheroDatos* fichero = s_gestor.CargaDeBytes(reinterpret_cast<const char*>(datos), tamano, nullptr);
    if (fichero == nullptr) return 0;
    ListaMisiones lista;
    lista.LeeRaiz(fichero->GetRaiz(), "MISIONES.DAT");
    s_gestor.LiberaFichero(fichero);
    for (int32_t i = -1; i <= lista.GetNumMisiones(); ++i) {
        lista.SiguientePrincipal(i);
        lista.PrimeraDependiente(i);
        lista.GetIndiceProgreso(i);
        lista.IsPrincipal(i);
        for (int32_t d = -1; d <= 3; ++d) lista.GetClave(i, d);
        const EntradaMision* e = lista.GetMision(i);
        if (e == nullptr) continue;
        if (e->ficheroMision.empty() || e->ficheroMision.size() > ListaMisiones::LONGITUD_NOMBRE ||
            e->carpeta.size() > ListaMisiones::LONGITUD_NOMBRE)
            __builtin_trap();
        if (lista.BuscaMision(e->ficheroMision.c_str(), e->carpeta.c_str()) > i) __builtin_trap();
        lista.GetRolling(e->carpeta.c_str(), e->ficheroMision.c_str());
        for (const std::string& clave : e->claves) {
            if (clave.size() > EntradaMision::LONGITUD_CLAVE) __builtin_trap();
            if (!clave.empty() && lista.BuscaPorClave(clave.c_str()) == -1) __builtin_trap();
        }
        for (const auto& aliado : e->aliados)
            if (std::memchr(aliado.data(), 0, aliado.size()) == nullptr) __builtin_trap();
    }
    return 0;
}
