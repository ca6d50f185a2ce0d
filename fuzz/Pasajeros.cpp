// Fuzz target: the save block of a mount's passenger manager, as a saved game gives it back. The
// names "A", "B" and "C" find bichos of a small world; any other name finds none. A block that
// loads must save again into bytes that load back and save the same, and the loaded manager must
// run its ticks.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/UtilesCompor/GestorPasajeros.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "data/GrabaCargaMundo.h"

namespace {

class MundoNombres : public MundoGrabaCarga {
public:
    Bicho bichos[3];
    MundoNombres()
    {
        bichos[0].SetNombre("A");
        bichos[1].SetNombre("B");
        bichos[2].SetNombre("C");
    }
    const char* NombreBicho(const Bicho* b) override { return b->GetNombre(); }
    Bicho* BuscaBicho(const char* n) override
    {
        for (Bicho& b : bichos) {
            if (std::strcmp(b.GetNombre(), n) == 0) return &b;
        }
        return nullptr;
    }
    const char* NombreEnte(const Ente*) override { return nullptr; }
    Ente* BuscaEnte(const char*) override { return nullptr; }
    const char* NombreArea(const Area*) override { return nullptr; }
    Area* BuscaArea(const char*) override { return nullptr; }
    const char* NombrePosicion(const PosicionNombrada*) override { return nullptr; }
    PosicionNombrada* BuscaPosicion(const char*) override { return nullptr; }
    const char* NombreLuz(const Luz*) override { return nullptr; }
    Luz* BuscaLuz(const char*) override { return nullptr; }
    const char* NombreRuta(const Ruta*) override { return nullptr; }
    Ruta* BuscaRuta(const char*) override { return nullptr; }
    const char* NombreCable(const Cable*) override { return nullptr; }
    Cable* BuscaCable(const char*) override { return nullptr; }
    const char* NombreScriptEvento(const ScriptEvento*) override { return nullptr; }
    ScriptEvento* BuscaScriptEvento(const char*) override { return nullptr; }
    const char* NombreParedGolpeable(const ParedGolpeableDatos*) override { return nullptr; }
    ParedGolpeableDatos* BuscaParedGolpeable(const char*) override { return nullptr; }
    Bicho* BichoDeEnte(const Ente*) override { return nullptr; }
    Ente* GetEnteDeBicho(const Bicho*) override { return nullptr; }
    Ente* EnteAdjuntoDeBicho(Bicho*) override { return nullptr; }
    Bicho* BichoDeDummy(const Dummy*) override { return nullptr; }
    Dummy* GetDummyDeBicho(const Bicho*) override { return nullptr; }
    int32_t ClaveObjetoEfecto(const ObjetoEfecto*) override { return -1; }
    ObjetoEfecto* BuscaObjetoEfecto(int32_t) override { return nullptr; }
    int32_t GetIndiceRuido(const Ruido*) override { return -1; }
    Ruido* GetRuidoPorIndice(int32_t) override { return nullptr; }
    int32_t ClaveDescripcionFachada(const DescripcionFachada*) override { return -1; }
    DescripcionFachada* BuscaDescripcionFachada(int32_t) override { return nullptr; }
    int32_t GetIndicePathTool(const PathTool*) override { return -1; }
    PathTool* GetPathTool(int32_t) override { return nullptr; }
    int32_t ClaveCableDinamico(const CableDinamico*) override { return -1; }
    CableDinamico* BuscaCableDinamico(int32_t) override { return nullptr; }
    bool IndicesPoligono(const PoligonoMapa*, int32_t&, int32_t&) override { return false; }
    PoligonoMapa* BuscaPoligono(int32_t, int32_t) override { return nullptr; }
    PoligonoMapa* DuenoTramo(const TramoPoligono*, int32_t&) override { return nullptr; }
    TramoPoligono* GetTramo(PoligonoMapa*, int32_t) override { return nullptr; }
    bool HayBancoGrafos() override { return false; }
    int32_t GetIndiceGrafo(const GrafoRailes*) override { return -1; }
    GrafoRailes* GetGrafoPorIndice(int32_t) override { return nullptr; }
    GrafoRailes* GetGrafoPorClave(int32_t) override { return nullptr; }
    int32_t ClaveGrafo(const GrafoRailes*) override { return -1; }
    int32_t ClaveNodo(const NodoGrafoRailes*, GrafoRailes*&) override { return -1; }
    NodoGrafoRailes* BuscaNodo(GrafoRailes*, int32_t) override { return nullptr; }
    int32_t ClaveArista(const AristaGrafoRailes*, GrafoRailes*&) override { return -1; }
    AristaGrafoRailes* BuscaArista(GrafoRailes*, int32_t) override { return nullptr; }
    Bicho* CreaBicho() override { return nullptr; }
    Ente* CreaEntePorNombre(const char*) override { return nullptr; }
    Referenciable* ReferenciableDeBicho(Bicho* b) override { return b; }
    Bicho* BichoDeReferenciable(Referenciable* r) override { return dynamic_cast<Bicho*>(r); }
    Referenciable* ReferenciableDeEnte(Ente*) override { return nullptr; }
    Ente* EnteDeReferenciable(Referenciable*) override { return nullptr; }
};

std::vector<uint8_t> Graba(GestorPasajeros& g)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return g.Serializa(direccion, flujo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    static MundoNombres mundo;
    PonMundoGrabaCarga(&mundo);
    GestorPasajeros gestor;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
    if (gestor.Serializa(CARGA, &lectura) == 0) {
        if (gestor.configurado != 0 && gestor.dueno == nullptr) __builtin_trap();
        const std::vector<uint8_t> primera = Graba(gestor);
        GestorPasajeros copia;
        FlujoLecturaMemoria relectura;
        relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
        if (copia.Serializa(CARGA, &relectura) != 0) __builtin_trap();
        if (Graba(copia) != primera) __builtin_trap();
        for (int32_t tick = 0; tick < 3; ++tick) gestor.Actualiza();
    } else if (!gestor.IsSinPendientes() || gestor.configurado != 0) {
        __builtin_trap();
    }
    PonMundoGrabaCarga(nullptr);
    return 0;
}
