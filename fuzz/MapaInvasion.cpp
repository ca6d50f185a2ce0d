// Fuzz target: the invasion map's block of a saved world, then a walker's record. A small graph
// is read once from a text (a door edge, a fence edge, a positions edge, a route edge); every
// input is loaded over a copy read afresh. A block that loads must save back into the same bytes,
// a block refused must leave the graph as read, and a walker that loads must walk.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/EntornoMapaInvasion.h"
#include "Juego/Navegacion/MI_Mapa.h"
#include "Juego/Navegacion/RecorridoMapa.h"
#include "data/FicheroDatos.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

const char* const kMapa = R"([
  .NODOS (
    [ .TOKEN A .POS ( 100 0 0 ) .ID 1 ] [ .TOKEN B .POS ( 200 0 0 ) .ID 2 ]
    [ .TOKEN C .POS ( 300 0 0 ) .ID 3 ] [ .TOKEN D .POS ( 400 0 0 ) .ID 4 ]
  )
  .ARISTAS (
    [ .NODO_A 1 .NODO_B 2 .ID 1 .TRANSFER Puerta ]
    [ .NODO_A 2 .NODO_B 3 .ID 2 .ALAMBRADA_IDA Valla ]
    [ .NODO_A 3 .NODO_B 4 .ID 3 .POSICIONES ( P1 P2 ) ]
    [ .NODO_A 4 .NODO_B 1 .ID 4 .RUTA Ronda .VUELTA 0 ]
    [ .NODO_A 2 .NODO_B 4 .ID 5 ]
  )
])";

// Addresses the graph passes around without looking into them.
alignas(16) char g_objetos[4][16];

class EntornoFuzz : public EntornoMapaInvasion {
public:
    int32_t GetNumEscenario(const char*) override { return 0; }
    PoligonoMapa* GetPoligonoBajoPunto(int32_t, const Vector3D&) override { return &suelo; }
    int32_t GetEscenarioPoligono(const PoligonoMapa*) override { return 0; }
    Bicho* BuscaBicho(const char* nombre) override
    {
        const std::string n = nombre;
        if (n == "Puerta") return reinterpret_cast<Bicho*>(g_objetos[0]);
        if (n == "Valla") return reinterpret_cast<Bicho*>(g_objetos[1]);
        return nullptr;
    }
    Vector3D GetPosicionBicho(const Bicho*) override { return {}; }
    PoligonoMapa* GetPoligonoBicho(const Bicho*) override { return &suelo; }
    int32_t GetTipoCompor(const Bicho* b) override
    {
        return b == reinterpret_cast<Bicho*>(g_objetos[1]) ? TIPO_COMPOR_ALAMBRADA : 0;
    }
    Bicho* GetPuertaOtroLado(Bicho*) override { return nullptr; }
    bool IsAlambradaRota(const Bicho*) override { return false; }
    bool IsAlambradaOcupada(const Bicho*) override { return true; }
    bool HayEsperaLibreAlambrada(const Bicho*) override { return false; }
    Posicion* BuscaPosicion(const char* nombre) override
    {
        return std::string(nombre) == "P1" ? reinterpret_cast<Posicion*>(g_objetos[2]) : nullptr;
    }
    bool IsPosicionOcupada(const Posicion*) override { return false; }

    PoligonoMapa suelo;
};

EntornoFuzz& Entorno()
{
    static EntornoFuzz entorno;
    return entorno;
}

const NodoDatos* Texto()
{
    static FicheroDatosTexto fichero;
    static const bool leido = fichero.LeeTexto(kMapa, nullptr) == 0;
    if (!leido) __builtin_trap();
    return fichero.GetRaiz();
}

bool Lee(MI_Mapa& mapa) { return mapa.Lee(Texto()) == 0 && mapa.CompruebaAristas(Texto()) == 0; }

std::vector<uint8_t> Graba(MI_Mapa& mapa)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return mapa.GrabaCarga(direccion, flujo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    MI_Mapa mapa(&Entorno());
    if (!Lee(mapa)) __builtin_trap();
    const std::vector<uint8_t> leido = Graba(mapa);
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
    if (mapa.GrabaCarga(CARGA, &lectura) != 0) {
        if (Graba(mapa) != leido) __builtin_trap();
        return 0;
    }
    const std::vector<uint8_t> primera = Graba(mapa);
    MI_Mapa otro(&Entorno());
    if (!Lee(otro)) __builtin_trap();
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
    if (otro.GrabaCarga(CARGA, &relectura) != 0 || Graba(otro) != primera) __builtin_trap();

    // The rest of the input is a walker's record over the loaded graph.
    RecorridoMapa recorrido;
    if (recorrido.GrabaCargaRegistro(CARGA, &lectura, &mapa) != 0) {
        if (recorrido.IsIniciado()) __builtin_trap();
        return 0;
    }
    for (int32_t i = 0; i < 8 && recorrido.IsIniciado(); ++i) {
        PasoRecorrido paso;
        recorrido.Avanza(paso);
        if (recorrido.GetAristaActual() == nullptr) __builtin_trap();
        mapa.ActualizaContadores();
    }
    return 0;
}
