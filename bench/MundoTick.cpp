// One tick of the demo mission's world with 200 and with 2000 entities, beside the least a tick of
// the same world must do: a plain loop that refills the collision grids from the visible bichos
// and updates every bicho of the execution list, with none of the tick's other steps, lists or
// deferred changes. The counter "por_bicho" is the time per entity; the goal is 200 entities in
// under a millisecond, with the cost growing linearly.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ObjetivosBench.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/VistaEscenario.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/MallaEscenarios.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mapa/BancoPosiciones.h"
#include "Juego/Mundo/CargaMundoMision.h"
#include "Juego/Mundo/Mundo.h"
#include "base/CPoolMemoria.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"
#include "data/SistemaFicheros.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/RutasVehiculosMision.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Percepcion/CarasVista.h"

namespace {

// Scenario views that draw nothing: the bench measures the world, not the renderer.
class VistaMuda : public VistaEscenario {
public:
    int32_t Carga3D(int32_t, int32_t) override { return 0; }
    int32_t Carga(const char*, int32_t, const char*, const char*, const char*, GEGestorCargaBase*, bool) override
    {
        return 0;
    }
    void SetModoLuz(int32_t) override {}
    void SetFiltroColor(const GEFiltroColor*, bool) override {}
    void SetEstadoAnimFondo(int32_t, const char*, const float[2]) override {}
    void SetColorFondo(uint32_t) override {}
    void SetDeformableAgua(bool) override {}
    void SetClima(ClimaEscenario*) override {}
    void Avanza() override {}
    void GestionaVolumenes(uint32_t, bool, bool, bool) override {}
    void RecorreCapas() override {}
    void AvanzaCapas(int32_t) override {}
    void CargaAgua(bool) override {}
    int32_t GetNumVistas() const override { return 0; }
    bool GetVista(int32_t, uint32_t&, bool&) const override { return false; }
    bool IsFondo3D() const override { return false; }
    int32_t CargaFondo3D(const char*) override { return 0; }
    void LiberaFondo3D() override {}
    bool IsTablaBloquesCargada() const override { return false; }
    int32_t BuscaBloque(const char*) const override { return -1; }
    void SetMascarasBloques(uint64_t, uint64_t) override {}
    void InvalidaVistas() override {}
    int32_t GetNumMarcas() const override { return 0; }
    MarcaFondo GetMarca(int32_t) const override { return {}; }
    void AnadeMarca(const MarcaFondo&) override {}
    int32_t BuscaElemento(const char*) const override { return -1; }
    void AnadeInteresado(int32_t) override {}
    void QuitaInteresado(int32_t) override {}
    void AnadeAdicional(VistaEscenario*, const VisibilidadAdicional*) override {}
};

VistaEscenario* CreaVistaMuda(void*) { return new VistaMuda; }

// Named positions that keep only their name.
class PosicionNombrada : public Posicion {
public:
    int32_t Lee(const NodoDatos* nodo) override
    {
        if (!nodo) return 1;
        if (nodo->GetHijo("NOMBRE")) {
            nodo->GetCadena("NOMBRE", nombre, sizeof nombre, "");
            nombrada = 1;
        }
        return 0;
    }
};

Posicion* CreaPosicionNombrada() { return new PosicionNombrada; }

// Soldiers spread over the demo exterior, in the collision, visible and execution lists.
std::string Soldados(int32_t n)
{
    std::string texto = "[ .BICHOS (\r\n";
    for (int32_t i = 0; i < n; ++i) {
        texto += "[ .TOKEN Soldado" + std::to_string(i) + " .BANDO ALEMAN .POS [ .ESC EXTERIOR .XYZ ( " +
                 std::to_string(300 + (i * 37) % 2000) + " " + std::to_string(400 + (i * 53) % 1100) +
                 " 0 ) ] .ANGULO " + std::to_string(i % 360) +
                 " .TIPOCOLISION PEATON .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) "
                 ".LISTAS ( CHOC VISI EJEC ) ]\r\n";
    }
    return texto + ") ]\r\n";
}

// The demo world, mounted and loaded, grown to `total` entities.
struct MundoDemo {
    SistemaFicheros sistema;
    GestorFicherosDatos gestor;
    ServiciosSentidosVista sentidos;
    ServiciosBichoJuego motores;
    std::unique_ptr<Mundo> mundo = std::make_unique<Mundo>();
    FicheroDatosTexto soldados;
    const char* fallo = "the demo data set is not mounted";

    explicit MundoDemo(int32_t total)
    {
        const std::string base = BRDL_DIR_DEMO;
        if (sistema.Inicializa(base.c_str()) != 0 || sistema.Monta((base + "DATA2.PCK").c_str(), false) != 0) return;
        g_SistemaFicheros = &sistema;
        if (InicializaPools() != 0) return;  // as the program at start-up
        gestor.Inicializa();
        g_GestorFicherosDatos = &gestor;
        PonCreaPosicion(&CreaPosicionNombrada);
        // As a mission does before its world: the characters take path tools, route supports and
        // path requests from these pools.
        if (CreaPoolsNavegacionMision() != 0) return;
        // The guards' motors are made and configured through the motors' face, their visions
        // through the senses' face.
        PonServiciosMotorBicho(&motores);
        PonServiciosSentidosBicho(&sentidos);
        mundo->SetServiciosEscenarios({&CreaVistaMuda, nullptr, nullptr});
        InstalacionJuego::PublicaMundo(mundo.get());
        fallo = "the demo world did not load";
        if (CargaMundoMision(*mundo, "DATA\\MISIONES\\DEMO\\", "DEMO.MIS") != 0) return;
        fallo = "the soldiers did not read";
        mundo->AplicaOperacionesListas();
        const int32_t faltan = total - mundo->Listas().GetBichos().GetElementos().GetCuenta();
        if (faltan > 0) {
            const std::string texto = Soldados(faltan);
            if (soldados.LeeTexto(texto.c_str(), nullptr) != 0) return;
            if (!mundo->LeeBichos(soldados.GetRaiz()->GetHijo("BICHOS"), nullptr)) return;
        }
        mundo->Actualiza();  // the queued list changes applied
        fallo =
            mundo->Listas().GetBichos().GetElementos().GetCuenta() == total ? nullptr : "the world holds another count";
    }
    ~MundoDemo()
    {
        mundo.reset();
        LiberaNavegacionMision();
        PonServiciosMotorBicho(nullptr);
        PonServiciosSentidosBicho(nullptr);
        InstalacionJuego::PublicaMundo(nullptr);
        PonCreaPosicion(nullptr);
        LiberaPools();
        g_GestorFicherosDatos = nullptr;
        g_SistemaFicheros = nullptr;
    }
};

void BM_TickMundo(benchmark::State& state)
{
    const int32_t n = int32_t(state.range(0));
    MundoDemo demo(n);
    if (demo.fallo) {
        state.SkipWithError(demo.fallo);
        return;
    }
    for (auto _ : state) demo.mundo->Actualiza();
    PonTiempoPorBicho(state, n);
}
BENCHMARK(BM_TickMundo)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Baseline: the grids refilled and the bichos updated from plain arrays.
void BM_TickBase(benchmark::State& state)
{
    const int32_t n = int32_t(state.range(0));
    MundoDemo demo(n);
    if (demo.fallo) {
        state.SkipWithError(demo.fallo);
        return;
    }
    Mundo& m = *demo.mundo;
    std::vector<Bicho*> visibles, ejecutados;
    std::vector<RejillaColision*> rejillas;
    for (NodoAnillo* k = m.Listas().GetListaVisi().GetElementos().GetPrimero();
         k != m.Listas().GetListaVisi().GetElementos().GetCabeza(); k = k->siguiente)
        visibles.push_back(CLista<Bicho*>::Valor(k));
    for (NodoAnillo* k = m.Listas().GetListaEjec().GetElementos().GetPrimero();
         k != m.Listas().GetListaEjec().GetElementos().GetCabeza(); k = k->siguiente)
        ejecutados.push_back(CLista<Bicho*>::Valor(k));
    for (int32_t i = 0; i < m.GetNumEscenariosGeometria(); ++i)
        if (RejillaColision* r = m.GetGeometriaEscenario(i)->rejillaColision2.get()) rejillas.push_back(r);
    for (auto _ : state) {
        for (RejillaColision* r : rejillas) r->Vacia();
        for (Bicho* b : visibles)
            if (b->GetPoligono() && b->GetPoligono()->geometria && b->GetPoligono()->geometria->rejillaColision2)
                b->GetPoligono()->geometria->rejillaColision2->AnadeBicho(b);
        for (Bicho* b : ejecutados) b->Actualiza();
    }
    PonTiempoPorBicho(state, n);
}
BENCHMARK(BM_TickBase)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

const std::vector<ObjetivoBench> kObjetivos = {
    {"world tick, 200 entities, vs grids + bicho updates", "BM_TickMundo/200", "BM_TickBase/200", 0.5},
    {"world tick, 2000 entities, vs grids + bicho updates", "BM_TickMundo/2000", "BM_TickBase/2000", 0.5},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
