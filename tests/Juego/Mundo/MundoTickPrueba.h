#pragma once
// Fixtures of the world tick's tests: the demo mission's world loaded, with every face the tick
// reaches filled by stand-ins that write what they are asked into one shared log, so that a test
// reads the order in which the tick ran its steps.
#include <memory>
#include <string>
#include <vector>

#include "Juego/Motores/PathTool.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Registros/FilaSustituta.h"
#include "Juego/Registros/Registros.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mapa/MallaEscenarios.h"
#include "Juego/Mundo/CargaMundoMision.h"
#include "Juego/Mundo/MundoCargaPrueba.h"
#include "Juego/Comun/PasosTickMundo.h"
#include "Juego/Mundo/ColaLlamadasDiferidas.h"
#include "Juego/Percepcion/DibujoConoVista.h"
#include "EngineGrafico/Efectos/GEEfecto.h"

namespace prueba_tick {

using Registro = std::vector<std::string>;

// The scenario views write their tick into the log.
struct DatosVistas {
    prueba_escenarios::RegistroVistas vistas;
    Registro* registro = nullptr;
};

class VistaRegistrada : public prueba_escenarios::VistaFalsa {
public:
    VistaRegistrada(DatosVistas& d) : VistaFalsa(d.vistas), datos(d) {}
    void Avanza() override { datos.registro->push_back("escenarios"); }
    void AvanzaCapas(int32_t tick) override { datos.registro->push_back("capas:" + std::to_string(tick)); }

private:
    DatosVistas& datos;
};

inline VistaEscenario* CreaVistaRegistrada(void* d) { return new VistaRegistrada(*static_cast<DatosVistas*>(d)); }

// Bicho updates, seen through their behaviours: the behaviour classes of the demo's creatures,
// not built yet, are stood in by one that writes "bicho" and the x of its bicho at each update.
class ComporTick : public Compor {
public:
    void Actualiza() override
    {
        if (registro == nullptr || GetDueno() == nullptr) return;
        registro->push_back("bicho");
        actualizados->push_back(GetDueno()->GetPosicion().x);
    }
    static inline Registro* registro = nullptr;
    static inline std::vector<float>* actualizados = nullptr;
};

class PartesRegistradas {
public:
    PartesRegistradas()
    {
        ComporTick::registro = registro;
        ComporTick::actualizados = &actualizados;
    }
    ~PartesRegistradas()
    {
        ComporTick::registro = nullptr;
        ComporTick::actualizados = nullptr;
    }
    void SetRegistro(Registro* r)
    {
        registro = r;
        ComporTick::registro = r;
    }
    Registro* registro = nullptr;
    std::vector<float> actualizados;

private:
    using Fila = prueba_bichos::FilaSustituta<Compor>;
    Fila usuario{RegistroCompor::BuscaEntrada("ComporUsuario"), Entrada<ComporTick, Compor>("")};
    Fila aleman{RegistroCompor::BuscaEntrada("ComporAlemanScript"), Entrada<ComporTick, Compor>("")};
    Fila perro{RegistroCompor::BuscaEntrada("ComporDoberman"), Entrada<ComporTick, Compor>("")};
    Fila pistola{RegistroCompor::BuscaEntrada("ComporPistola"), Entrada<ComporTick, Compor>("")};
};

class EntidadesRegistradas : public EntidadesMundo {
public:
    int32_t LiberaSiluetaFlash(Bicho* b) override
    {
        registro->push_back(std::string("silueta:") + b->GetNombre());
        return sigueResaltado;
    }
    void DestruyeBicho(Bicho* b) override
    {
        registro->push_back(std::string("borra:") + b->GetNombre());
        EntidadesMundo::DestruyeBicho(b);
    }
    void PreparaPintado(Bicho* b) override { registro->push_back(std::string("pinta:") + b->GetNombre()); }
    Registro* registro = nullptr;
    int32_t sigueResaltado = 0;
};

class VisorPrueba : public VisorVista {
public:
    explicit VisorPrueba(int32_t e) : escenario(e) {}
    int32_t GetEscenario() const override { return escenario; }
    uint32_t GetAnguloGiro() const override { return 0; }
    int32_t escenario;
};

class ServiciosRegistrados : public ServiciosMundo {
public:
    bool HayVisores() override { return false; }
    Bicho* GetBichoPuntoRaton() override { return nullptr; }
    void QuitaBichoPuntoRaton() override {}
    void ReiniciaCamaraBajoRaton() override {}
    void GetVisoresMostrados(std::vector<const VisorVista*>& v) override
    {
        registro->push_back("visores");
        for (const VisorPrueba& visor : visores) v.push_back(&visor);
    }
    void GetVisoresEscenario(std::vector<VisorEscenario>& v) override
    {
        for (const VisorPrueba& visor : visores) v.push_back({visor.escenario, 0, 0});
    }
    int32_t GetTickPintado() override { return 7; }
    uint32_t GetBitsResaltado() override { return bitsResaltado; }
    bool IsGrabandoOReproduciendo() override { return grabando; }
    void EscribeTraza(const char* linea) override { trazas.push_back(linea); }
    Registro* registro = nullptr;
    std::vector<VisorPrueba> visores;
    uint32_t bitsResaltado = 0;
    bool grabando = false;
    std::vector<std::string> trazas;
};

// An actor that writes its step's name; an optional action runs after it.
class ActorRegistrado : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override
    {
        registro->push_back(nombre);
        if (accion) accion(mundo);
    }
    Registro* registro = nullptr;
    std::string nombre;
    void (*accion)(Mundo&) = nullptr;
};

class EnteRegistrado : public Ente {
public:
    explicit EnteRegistrado(Registro& r) : registro(r) {}
    void Actualiza() override { registro.push_back("ente"); }
    Registro& registro;
};

class EfectoRegistrado : public GEEfecto {
public:
    EfectoRegistrado(Registro& r, uint32_t v) : registro(r) { vida = v; }
    int32_t Avanza() override
    {
        registro.push_back("efecto");
        return GEEfecto::Avanza();
    }
    Registro& registro;
};

// Impacts are tokens; their answers are the double's.
class ImpactosRegistrados : public OperacionesImpacto {
public:
    bool IsGolpeando(const ImpactoBase*) override { return golpeando; }
    void Avanza(ImpactoBase*) override
    {
        registro->push_back("impacto");
        ++avances;
    }
    bool IsTerminado(const ImpactoBase*) override { return avances >= vida; }
    void GetPosicion(const ImpactoBase*, float p[3]) override
    {
        p[0] = posicion[0];
        p[1] = posicion[1];
        p[2] = posicion[2];
    }
    PoligonoMapa* GetPoligono(const ImpactoBase*) override { return poligono; }
    float GetAltura(const ImpactoBase*) override { return altura; }
    float GetRadio(const ImpactoBase*) override { return radio; }
    bool Acepta(ImpactoBase*, Bicho* b) override { return !rechazado || rechazado != b; }
    void Golpea(ImpactoBase*, Bicho* b) override { golpeados.push_back(b->GetNombre()); }
    // The stand-in impacts are tokens of the test: none is saved or made by a load.
    int32_t GetTipo(const ImpactoBase*) override { return -1; }
    ImpactoBase* CreaPorTipo(int32_t) override { return nullptr; }
    int32_t Serializa(ImpactoBase*, int32_t, FlujoGrabaCarga*) override { return 1; }
    Liberador GetLiberador() override { return nullptr; }
    Registro* registro = nullptr;
    bool golpeando = false;
    int avances = 0;
    int vida = 1000;
    float posicion[3] = {};
    PoligonoMapa* poligono = nullptr;
    float altura = 0.0f;
    float radio = 0.0f;
    Bicho* rechazado = nullptr;
    std::vector<std::string> golpeados;
};

// The demo mission's world at normal difficulty, loaded with the stand-ins above in place.
class MundoTick : public prueba_mundo::EntornoMundo {
protected:
    void SetUp() override
    {
        EntornoMundo::SetUp();
        if (HasFatalFailure()) return;
        prueba_mundo::g_dificultad = 1;
        datosVistas.registro = &registro;
        partesTick.SetRegistro(&registro);
        entidades.registro = &registro;
        serviciosMundo.registro = &registro;
        impactos.registro = &registro;
        mundo->SetServiciosEscenarios({&CreaVistaRegistrada, nullptr, &datosVistas});
        mundo->SetEntidades(&entidades);
        mundo->SetServicios(&serviciosMundo);
        Mundo::SetReintentoFlas(false);
        Mundo::SetReintentoFlae(false);
        ASSERT_EQ(CargaDemo(), 0);
        registro.clear();
    }
    void TearDown() override
    {
        for (int32_t p = 0; p < NUM_PASOS_TICK; ++p) PonActorTickMundo(PasoTick(p), nullptr);
        PonOperacionesImpacto(nullptr);
        VaciaPlantilla();
        EntornoMundo::TearDown();
        Mundo::SetReintentoFlas(false);
        Mundo::SetReintentoFlae(false);
    }

    // Every step's actor handed over, writing the given names.
    void PonActores()
    {
        static const char* const NOMBRES[NUM_PASOS_TICK] = {
            "mascaras",
            "zonasAlarma",
            "avisosZona",
            "ruidos",
            "ruidosEscenario",
            "sonidoFisico",
            "ejecuciones",
            "cables",
            "luces",
            "vistaCompartida",
            "gruposVista",
            "reservas",
            "efectosAnimados",
            "gruposScript",
            "particulas",
            "sonidosAmbiente",
            "paredesRompibles",
            "eventosDestruccion",
            "atropello",
            "explosiones",
            "relaciones",
            "vistaEnemigo",
            "temporizadores",
            "detectores",
            "mapaInvasion",
            "objetosEfecto",
            "tramosPared",
            "recogeAvistamientos",
            "avistamientos",
            "pintaParedes",
        };
        for (int32_t p = 0; p < NUM_PASOS_TICK; ++p) {
            actores[p].registro = &registro;
            actores[p].nombre = NOMBRES[p];
            PonActorTickMundo(PasoTick(p), &actores[p]);
        }
    }

    // Every member the tick steps made present, as tokens released by nobody.
    template <class T>
    void Ficha(Propio<T>& m)
    {
        PonPropio(m, reinterpret_cast<T*>(&ficha), [](T*) {});
    }
    template <class T>
    void Ficha(CListaPropia<T>& l)
    {
        l.AnadePropio(reinterpret_cast<T*>(&ficha), [](T*) {});
    }
    void PonMiembros()
    {
        Mundo& m = *mundo;
        Ficha(m.Gestores().GetMascarasEscenario());
        Ficha(m.Gestores().GetZonasAlarma());
        Ficha(m.Gestores().GetAvisosZona());
        Ficha(m.Gestores().GetGestorRuidos());
        Ficha(m.Gestores().GetLluviaEscenarios());
        Ficha(m.Gestores().GetGestorSndFis());
        PonPropio(m.Gestores().GetGestorEjecuciones(), reinterpret_cast<GestorEjecucionesScript*>(&ficha), &ejecuciones,
                  [](GestorEjecucionesScript*) {});
        Ficha(m.ObjetosEscena().GetCables());
        Ficha(m.Alumbrado().GetLuces());
        Ficha(m.Gestores().GetRegistroEstimulos());
        Ficha(m.Efectos().GetEfectosAnimados());
        Ficha(m.Gestores().GetGruposScript());
        Ficha(m.Gestores().GetParticulas());
        Ficha(m.Gestores().GetFuentesSonido());
        Ficha(m.Gestores().GetLineasParedesRompibles());
        Ficha(m.Gestores().GetScriptsEventosDestruccion());
        Ficha(m.Gestores().GetControlAtropello());
        // The deferred queue is the world's own, delivered by the tick itself, not a step's actor.
        PonPropio(m.Gestores().GetLlamadasDiferidas(), new ColaLlamadasDiferidas);
        // The cone display is built: a real one, which draws nothing without an area object.
        PonPropio(m.Gestores().GetVistaEnemigo(), new DibujoConoVista(m));
        Ficha(m.Efectos().GetDetectoresExplosion());
        Ficha(m.Gestores().GetMapaInvasion());
        Ficha(m.Efectos().GetObjetosEfecto());
        PonPropio(m.Gestores().GetCreadorTramosPared(), reinterpret_cast<CreadorTramosPared*>(&ficha), &avisosEsqu,
                  [](CreadorTramosPared*) {});
        Ficha(m.Gestores().GetPasoAvistamientos());
        Ficha(m.Gestores().GetAvistamientos());
    }

    struct EjecucionesMudas : LiberacionEjecuciones {
        void LiberaEjecuciones() override {}
    } ejecuciones;
    struct EsquMudo : AvisosListaEsqu {
        void QuitaBicho(CuerpoBicho*) override {}
        void AnadeBicho(CuerpoBicho*) override {}
    } avisosEsqu;

    Registro registro;
    DatosVistas datosVistas;
    PartesRegistradas partesTick;
    EntidadesRegistradas entidades;
    ServiciosRegistrados serviciosMundo;
    ImpactosRegistrados impactos;
    ActorRegistrado actores[NUM_PASOS_TICK];
    char ficha = 0;
};

// The log with runs of one entry folded into one.
inline Registro Plegado(const Registro& r)
{
    Registro plegado;
    for (const std::string& s : r)
        if (plegado.empty() || plegado.back() != s) plegado.push_back(s);
    return plegado;
}

}  // namespace prueba_tick
