#include "Juego/Mundo/InstalacionJuego.h"

#include <cstring>
#include <new>
#include <vector>

#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Grafico2D/GEImagenesRLC.h"
#include "EngineGrafico/Objetos3D/GEDestinoMalla.h"
#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/AnimadorEncadenado.h"
#include "Juego/Animadores/RegistroDefAnimacion.h"
#include "Juego/Armas/PasosExplosiones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasDummyJuego.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/VistaEscenarioGrafica.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/CreadorTramosPared.h"
#include "Juego/Mapa/GeneradorTokens.h"
#include "Juego/Mapa/LectorFachadas.h"
#include "Juego/Mapa/ListaPuertas.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Mision/DatosMision.h"
#include "Juego/Mundo/AccionesJuego.h"
#include "Juego/Mundo/BancoPosiciones.h"
#include "Juego/Mundo/CablesJuego.h"
#include "Juego/Mundo/LectoresMundo.h"
#include "Juego/Mundo/LectoresRuidosLuces.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/PasosTickMundo.h"
#include "Juego/Mundo/SonidosJuego.h"
#include "Juego/Registros/Registros.h"
#include "Juego/Sonido/Lluvia.h"
#include "Juego/Sonido/PasosSonidoMundo.h"
#include "data/ParGlobal.h"

// ---- The animators' face ----------------------------------------------------------------------

Escenario* ServiciosAnimadorMundo::GetEscenario(int32_t i)
{
    if (!g_Mundo || !g_Mundo->escenarios) return nullptr;
    const ListaEscenarios& lista = *g_Mundo->escenarios.Get();
    return i >= 0 && i < lista.GetNumEscenarios() ? lista.GetEscenario(i) : nullptr;
}

int32_t ServiciosAnimadorMundo::GetEscenarioPoligono(const PoligonoMapa* poligono)
{
    return g_Mundo ? g_Mundo->GetEscenarioDePoligono(poligono) : -1;
}

bool ServiciosAnimadorMundo::IsZonaSombraAlternativa(const PoligonoMapa* poligono)
{
    const Escenario* e = poligono ? GetEscenario(GetEscenarioPoligono(poligono)) : nullptr;
    if (!e) return false;
    for (int32_t i = 0; i < e->numZonasSombraAlternativa && i < 2; ++i) {
        const int32_t zona = e->zonasSombraAlternativa[i];
        if (zona >= 0 && zona < 128 && (poligono->zonas[zona >> 5] >> (zona & 31) & 1u)) return true;
    }
    return false;
}

int32_t ServiciosAnimadorMundo::GetTickMision() { return static_cast<int32_t>(TickMision()); }

bool ServiciosAnimadorMundo::GetParametro(const char* nombre)
{
    if (!g_ParGlobal || !nombre) return false;
    return g_ParGlobal->GetDatoBool(g_ParGlobal->BuscaDato(nombre), false);
}

void ServiciosAnimadorMundo::EmiteRuido(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho,
                                        float volumen)
{
    EmiteRuidoYSonido(codigo, posicion, poligono, bicho, volumen);
}

void ServiciosAnimadorMundo::TocaSonido(uint32_t codigo, const Vector3D& posicion, int32_t escenario, float volumen)
{
    ReproduceSonidoNombrado(codigo, posicion, escenario, nullptr, volumen);
}

void ServiciosAnimadorMundo::TocaPaso(bool corriendo, const Vector3D& posicion, PoligonoMapa* poligono, float volumen)
{
    ReproducePaso(posicion, poligono, corriendo ? 1 : 0, volumen);
}

void ServiciosAnimadorMundo::EmpiezaMision()
{
    TerminaMision();
    biblioteca.Inicializa();
    // Without its directory the library falls back on the running world's.
    if (directorio.Crea("DATA\\ANIMS\\GRL\\", "DATA\\ANIMS\\ABI\\") == 0) biblioteca.SetDirectorioAnims(&directorio);
    frameMision = 0;
    // The flame images of the jets and burning bodies.
    Animador::InicializaRepresentaciones();
}

void ServiciosAnimadorMundo::TerminaMision()
{
    Animador::LiberaRepresentaciones();
    biblioteca.Vacia();
    biblioteca.SetDirectorioAnims(nullptr);
    if (directorio.IsCreado()) directorio.Libera();
}

// ---- The bichos' face -------------------------------------------------------------------------

Animador* ServiciosBichoJuego::CreaAnimador(const char* clase)
{
    if (!RegistroAnimador::BuscaEntrada(clase)) return nullptr;
    if (cadenaSinMotor) return new (std::nothrow) AnimadorEncadenado;
    return RegistroAnimador::CreaPorNombre(clase);
}

int32_t ServiciosBichoJuego::ConfiguraAnimador(Animador* animador, const char* nombre, const NodoDatos* nodo,
                                               int32_t escenario)
{
    return animador ? animador->Configura(nombre, nodo, escenario, true) : 1;
}

void ServiciosBichoJuego::SetDuenoAnimador(Animador* animador, Bicho* dueno)
{
    if (!animador) return;
    animador->SetDueno(dueno);
    // The chain of a stand-in starts where the creature stands, so that creatures placed
    // together do not move in step.
    if (auto* encadenado = dynamic_cast<AnimadorEncadenado*>(animador); encadenado && dueno)
        encadenado->SetFase(int32_t(dueno->posicion.x + dueno->posicion.y));
}

void ServiciosBichoJuego::IniciaAnimador(Animador* animador, PoligonoMapa*)
{
    if (animador) animador->PreparaEnMundo();
}

void ServiciosBichoJuego::ActualizaAnimador(Animador* animador, bool, PoligonoMapa* poligono, uint32_t angulo,
                                            const Vector3D& posicion)
{
    if (animador) animador->Actualiza(poligono, angulo, posicion.x, posicion.y, posicion.z, false);
}

void ServiciosBichoJuego::TrasCargaAnimador(Animador* animador)
{
    if (animador) animador->ReenganchaTrasCarga();
}

void ServiciosBichoJuego::OcultaParteModelo(Animador* animador, const char* nombre)
{
    if (animador) animador->QuitaModeloArma(nombre);
}

void ServiciosBichoJuego::DestruyeAnimador(Animador* animador) { delete animador; }

ObjetoMundo* ServiciosBichoJuego::CreaObjetoMundo(int32_t escenario, const NodoDatos* nodo)
{
    auto* objeto = new (std::nothrow) ObjetoMundo;
    if (objeto) objeto->Lee(escenario, nodo);
    return objeto;
}

ObjetoMundo* ServiciosBichoJuego::CreaObjetoMundoVacio() { return new (std::nothrow) ObjetoMundo; }

void ServiciosBichoJuego::ActualizaObjetoMundo(ObjetoMundo* objeto, Bicho*)
{
    if (objeto) objeto->Actualiza(0.0f);
}

void ServiciosBichoJuego::DestruyeObjetoMundo(ObjetoMundo* objeto)
{
    if (!objeto) return;
    objeto->Destruye();
    delete objeto;
}

// ---- The drawing pass of the entities -----------------------------------------------------------

void EntidadesJuego::PreparaPintado(Bicho* b)
{
    if (b && b->animador)
        b->animador->ActualizaSiVisible(b->angulo, b->posicion.x, b->posicion.y, b->posicion.z, b->poligono,
                                        b->escenario);
}

// ---- The wall-section builder's step ------------------------------------------------------------

namespace {

// Makes the world's builder with each mission; after the load it takes the bichos once.
class LectorTramosPared : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos*) override
    {
        auto* creador = new (std::nothrow) CreadorTramosPared;
        if (!creador || creador->Inicializa() != 0) {
            delete creador;
            return 1;
        }
        mundo.creadorTramosPared.Pon(creador);
        return 0;
    }
    void PreparaTrasCarga(Mundo& mundo) override { Actualiza(mundo); }

    // The builder's update over the bichos of the ESQU list, in list order.
    static void Actualiza(Mundo& mundo)
    {
        CreadorTramosPared* creador = mundo.creadorTramosPared.Get();
        if (!creador) return;
        std::vector<Bicho*> esqu;
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&mundo.listaEsqu.GetElementos(), true); !it.IsFinal(); it.Avanza())
            if (Bicho* b = it.Actual()) esqu.push_back(b);
        it.Termina();
        creador->Actualiza(esqu.data(), int32_t(esqu.size()));
    }
};

class ActorTramosPared : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override { LectorTramosPared::Actualiza(mundo); }
};

}  // namespace

struct InstalacionJuego::Lectores {
    LectorFachadas fachadas;
    LectorGeneradorTokens tokens;
    LectorTramosPared tramos;
    ActorTramosPared actorTramos;
    ConsultasDummyJuego dummies;
    LectorRailes railes;
    LectorCables cables{fachadas};
    CaraObjetosJuego objetos;
    ServiciosCableDinamicoMundo cablesDinamicos;
    ServiciosAccionesMundo acciones;
};

struct InstalacionJuego::Sonidos {
    CaraSonidoFisicoJuego fisico;
    ServiciosEfectosJuego efectos;
};

// ---- The installation ---------------------------------------------------------------------------

InstalacionJuego::InstalacionJuego()
    : animadores(std::make_unique<ServiciosAnimadorMundo>()), bichos(std::make_unique<ServiciosBichoJuego>()),
      entidades(std::make_unique<EntidadesJuego>()), lectores(std::make_unique<Lectores>()),
      sonidos(std::make_unique<Sonidos>())
{
    animadoresEnUso = animadores.get();
}

InstalacionJuego::~InstalacionJuego() { Retira(); }

InstalacionJuego& InstalacionJuego::Instancia()
{
    static InstalacionJuego instalacion;
    return instalacion;
}

int32_t InstalacionJuego::Instala()
{
    if (instalada) return 0;
    if (IniciaRegistroDefAnimacion() != 0) return 1;
    PonServiciosBicho(bichos.get());
    PonServiciosAnimador(animadoresEnUso);
    PonConsultasDummy(&lectores->dummies);
    PonCreaPosicion(&CreaPosicionNombrada);
    PonLectorSeccionMundo(PASO_MODIF_DATOS, &GetLectorListaPuertas());
    PonLectorSeccionMundo(PASO_TRAMOS_PARED, &lectores->tramos);
    PonLectorSeccionMundo(PASO_GENERADOR_TOKENS, &lectores->tokens);
    PonLectorSeccionMundo(PASO_FACHADAS, &lectores->fachadas);
    PonActorTickMundo(TICK_TRAMOS_PARED, &lectores->actorTramos);
    PonLectorSeccionMundo(PASO_RAILES, &lectores->railes);
    PonLectorSeccionMundo(PASO_CABLES, &lectores->cables);
    PonCaraObjetosMundo(&lectores->objetos);
    PonServiciosCableDinamico(&lectores->cablesDinamicos);
    PonServiciosAcciones(&lectores->acciones);
    InstalaRuidosYLuces();
    InstalaPasosSonidoMundo();
    InstalaPasosExplosiones();
    PonCaraSonidoFisico(&sonidos->fisico);
    PonServiciosEfectosMundo(&sonidos->efectos);
    instalada = true;
    return 0;
}

void InstalacionJuego::Retira()
{
    if (!instalada) return;
    PonServiciosEfectosMundo(nullptr);
    PonCaraSonidoFisico(nullptr);
    RetiraPasosExplosiones();
    QuitaPasosSonidoMundo();
    RetiraRuidosYLuces();
    PonLectorSeccionMundo(PASO_RAILES, nullptr);
    PonLectorSeccionMundo(PASO_CABLES, nullptr);
    PonCaraObjetosMundo(nullptr);
    PonServiciosCableDinamico(nullptr);
    PonServiciosAcciones(nullptr);
    PonActorTickMundo(TICK_TRAMOS_PARED, nullptr);
    for (PasoMundo paso : {PASO_MODIF_DATOS, PASO_TRAMOS_PARED, PASO_GENERADOR_TOKENS, PASO_FACHADAS})
        PonLectorSeccionMundo(paso, nullptr);
    PonCreaPosicion(nullptr);
    PonConsultasDummy(nullptr);
    PonServiciosAnimador(nullptr);
    PonServiciosBicho(nullptr);
    animadores->TerminaMision();
    if (animadoresEnUso) animadoresEnUso->TerminaMision();
    GEDestinoMalla::LiberaGlobales();
    LiberaRegistroDefAnimacion();
    instalada = false;
}

void InstalacionJuego::SetServiciosAnimador(ServiciosAnimadorMundo* s)
{
    animadoresEnUso = s ? s : animadores.get();
    if (instalada) PonServiciosAnimador(animadoresEnUso);
}

int32_t InstalacionJuego::PreparaMundo(Mundo& mundo)
{
    // The scenario views report their loading progress to the load screen, when there is one.
    static ServiciosEscenario3D serviciosVistas;
    serviciosVistas.muestraProgreso = &MuestraProgresoCarga;
    mundo.SetServiciosEscenarios({&CreaVistaEscenario, &CreaLluvia, &serviciosVistas});
    mundo.SetEntidades(entidades.get());
    animadoresEnUso->EmpiezaMision();
    // The scratch buffers the creatures' models are drawn into, for as long as the mission runs.
    return GEDestinoMalla::CreaGlobales();
}

void InstalacionJuego::TerminaMision()
{
    animadoresEnUso->TerminaMision();
    GEDestinoMalla::LiberaGlobales();
}
