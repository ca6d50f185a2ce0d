// Fuzz target: scenario definitions and the saved state of a scenario. The first byte chooses:
// 'T' reads the rest as a tagged data text whose "ESCENARIOS" and "ESPECIAL_ESCENARIOS" sections
// are loaded into a scenario list over a small scene with water; 'S' loads the rest as the saved
// state of a 3D scenario of a fixed list, then saves it again. Views do nothing and always set up.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Juego/Escenarios/ListaEscenarios.h"
#include "VistaNula.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

using fuzz_vistas::CreaVistaNula;

void LeeTexto(const std::string& texto)
{
    FicheroDatosTexto fichero;
    if (fichero.LeeTexto(texto.c_str(), nullptr) != 0 || fichero.GetRaiz() == nullptr) return;
    ListaEscenarios lista;
    lista.SetServicios({&CreaVistaNula, nullptr, nullptr});
    const NodoDatos* raiz = fichero.GetRaiz();
    if (lista.Carga(raiz->GetHijo("ESCENARIOS"), nullptr, "DATA\\", 1, raiz->GetHijo("ESPECIAL_ESCENARIOS")) != 0)
        return;
    for (int32_t i = 0; i < lista.GetNumEscenarios(); ++i) {
        Escenario& e = *lista.GetEscenario(i);
        e.PostCarga();
        e.CargaVistaSiFalta();
        e.GetVistaCercana(45.0f);
        e.correspondencia.GetPosicionCentral(e.posGiro);
        FlujoEscrituraMemoria w(64, 64);
        e.GrabaCargaEstado(GRABA, &w);
    }
    lista.EmpiezaFotograma({{0, 0, 0}, {1, 1, 0x80000000u}});
    lista.PreparaFotograma();
    lista.TerminaFotograma(0);
}

void LeeEstado(const uint8_t* datos, size_t n)
{
    FicheroDatosTexto fichero;
    fichero.LeeTexto("[ .ESCENARIOS ( [ .NOMBRE A .TIPO 3D ] ) ]", nullptr);
    ListaEscenarios lista;
    lista.SetServicios({&CreaVistaNula, nullptr, nullptr});
    if (lista.Carga(fichero.GetRaiz()->GetHijo("ESCENARIOS"), nullptr, "", 0, nullptr) != 0) return;
    Escenario& e = *lista.GetEscenario(0);
    FlujoLecturaMemoria r;
    r.SetDatos(datos, uint32_t(n));
    if (e.GrabaCargaEstado(CARGA, &r) != 0) return;
    FlujoEscrituraMemoria w(64, 64);
    e.GrabaCargaEstado(GRABA, &w);
    e.CargaVista();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n < 1 || n > (1u << 20)) return 0;
    if (datos[0] == 'T')
        LeeTexto(std::string(reinterpret_cast<const char*>(datos + 1), n - 1));
    else if (datos[0] == 'S')
        LeeEstado(datos + 1, n - 1);
    return 0;
}
