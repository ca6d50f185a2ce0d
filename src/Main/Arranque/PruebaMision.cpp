#include "Main/Arranque/PruebaMision.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Armas/ImpactoBala.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Intendencia/Alarmas.h"
#include "Juego/Intendencia/FlagsIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Interfaz/SubInterfazMochila.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Script/GrupoScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "Juego/Vistas/AtajosEscenarios.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Main/Aplicacion/ComandoAplicacion.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Arranque/ConsolaPrueba.h"
#include "Main/Arranque/CuentasPrueba.h"
#include "Main/Arranque/CursorPrueba.h"
#include "Main/Arranque/OpcionesLinea.h"
#include "Main/Arranque/OrdenesPrueba.h"
#include "Main/Arranque/PalabraOpcion.h"
#include "Main/Arranque/PeticionesBucle.h"
#include "Main/Arranque/FasesPrueba.h"
#include "Main/Arranque/SentidosPrueba.h"
#include "Main/Arranque/ViciosPrueba.h"
#include "Main/Pantallas/PantallaFinMision.h"
#include "Main/Pantallas/PantallaMenuPrincipal.h"
#include "base/ChecksumXOR.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/GrabaCarga.h"
#include "data/SistemaFicheros.h"
#include "platform/Plataforma.h"
#include "platform/Reloj.h"
#include "sound/GestorSndFis.h"

namespace {

constexpr const char* kPartidaPrueba = "OUTPUT\\PRUEBA.SAV";
// Turns the end waits for the last screenshot; the frame skip leaves at most a few dozen frames
// in a row undrawn.
constexpr int32_t kTurnosEsperaCaptura = 250;
// One tick of a mission at its 25 ticks a second, in microseconds.
constexpr int64_t kMicrosegundosPorTurno = 40000;

struct EstadoPrueba {
    bool activa = false;
    OpcionesPrueba opciones;
    bool primeraCaptura = false;
    bool grabado = false;
    size_t siguienteGrabado = 0;  // the next tick of "-PruebaGrabaTicks"
    bool terminado = false;
    bool salida = false;
    int32_t turnosSinCaptura = 0;
    std::vector<EntradaOrdenes> entradas;
    size_t enviadas = 0;
    int32_t ultimoSeguido = -1;
    int32_t ultimoManejadores = -1;
    int32_t ultimoVidas = -1;
    std::vector<int32_t> vidas;  // "-PruebaVida"'s last printed health of each bicho, in its list's order
    int32_t ultimoSentidos = -1;
    int32_t ultimoVistos = -1;
    int32_t ultimoFases = -1;
    int32_t ultimoCursor = -1;
    int32_t ultimoConsola = -1;
    int32_t ultimoPanel = -1;
    std::string lineaPanel;  // the last line "-PruebaPanel" printed, without its tick
    int32_t ultimoImpactos = -1;
    std::string lineasImpactos;  // the lines "-PruebaImpactos" last printed, without their tick
    bool atajosMostrados = false;  // "-PruebaAtajos"'s window made and shown
    std::string lineaAtajos;  // the last line "-PruebaAtajos" printed, without its tick
    int32_t ultimoMano = -1;  // the last tick the motors taken in hand were held for
    bool scriptsListados = false;
    int32_t ultimoTick = -1;  // the last tick of the mission seen on its screen
    bool finInformado = false;
    bool especialMostrado = false;
    bool tutorialAbierto = false;  // "-PruebaTutorial"'s list shown
    bool viciosRepartidos = false;  // "-PruebaVicios"'s items handed and drugged, after the first tick
    int32_t ultimoTipo = 0;  // the screen current at the last turn
};

EstadoPrueba s_prueba;
bool s_relojConducido = false;

// A whole number of ticks, 0 to a million; -1 when the word is not one.
int32_t Ticks(const std::string& palabra)
{
    char* fin = nullptr;
    const long n = std::strtol(palabra.c_str(), &fin, 10);
    return !palabra.empty() && fin && *fin == '\0' && n >= 0 && n <= 1000000 ? int32_t(n) : -1;
}

// The live members of every named character list of the mission logic.
void InformaListas()
{
    const Intendencia* intendencia = g_Mundo ? g_Mundo->Gestores().GetIntendencia().get() : nullptr;
    const ListasBichos* listas = intendencia && intendencia->IsCargada() ? intendencia->GetListas() : nullptr;
    for (int32_t i = 0; listas && i < listas->GetNumListas(); ++i)
        if (const ListaBichos* l = listas->GetLista(i))
            std::printf("Prueba: lista %s vivos %d\n", l->GetNombreLista(), l->CuentaVivos(false));
}

// The flags of the floor under each "ESCENARIO:X:Y" of the list.
void InformaSuelos(const std::string& lista)
{
    if (!g_Mundo) return;
    for (const std::string& punto : PartesPorComas(lista)) {
        const size_t a = punto.find(':'), b = punto.rfind(':');
        if (a == std::string::npos || a == b) continue;
        const std::string escenario = punto.substr(0, a);
        const float x = std::strtof(punto.c_str() + a + 1, nullptr);
        const float y = std::strtof(punto.c_str() + b + 1, nullptr);
        const GeometriaEscenario* g = g_Mundo->GetGeometriaEscenarioPorNombre(escenario.c_str());
        const PoligonoMapa* suelo = g ? g->GetPoligonoBajoPunto(x, y, 0.0f) : nullptr;
        if (suelo)
            std::printf("Prueba: suelo %s flags %08X\n", punto.c_str(), suelo->flags);
        else
            std::printf("Prueba: suelo %s flags --------\n", punto.c_str());
    }
}

// The backpack of each bicho of the list, record by record in the backpack's order.
void InformaMochilas(const std::string& lista)
{
    for (const std::string& nombre : PartesPorComas(lista)) {
        Bicho* b = g_Mundo ? g_Mundo->BuscaBicho(nombre.c_str()) : nullptr;
        Mochila* mochila = b ? b->GetMochila() : nullptr;
        if (b == nullptr || mochila == nullptr) {
            std::printf("Prueba: mochila %s %s\n", nombre.c_str(), b == nullptr ? "ausente" : "sin mochila");
            continue;
        }
        bool alguna = false;
        CIteradorLista<CeldaMochila*> it;
        for (it.Inicia(&mochila->GetCeldas(), true); !it.IsFinal(); it.Avanza()) {
            const CeldaMochila* celda = it.Actual();
            const Bicho* objeto = celda ? celda->objeto : nullptr;
            if (objeto == nullptr) continue;
            const DimCuadricula* huella = objeto->GetDimCuadricula();
            std::printf("Prueba: mochila %s %s columna %d fila %d huella %dx%d tipo %d dato %d\n", nombre.c_str(),
                        objeto->GetNombre(), celda->columna, celda->fila, huella ? huella->ancho : 0,
                        huella ? huella->alto : 0, objeto->GetTipoCompor(), GetPalabraObjeto(objeto, 0));
            alguna = true;
        }
        if (!alguna) std::printf("Prueba: mochila %s vacia\n", nombre.c_str());
    }
}

// A recorded run that cannot go on: why, on standard error, and the program ends with its code.
void FallaOrdenes(const std::string& motivo)
{
    std::fprintf(stderr, "Prueba: orders %s: %s\n", s_prueba.opciones.ordenes.c_str(), motivo.c_str());
    std::fflush(stderr);
    PonCodigoSalida(kSalidaOrdenesPrueba);
    s_prueba.terminado = s_prueba.salida = true;
    PedirSalida();
}

// The order file, whole, through the game's file system; false (with why) when it cannot be read.
bool LeeFicheroOrdenes(const std::string& nombre, std::string& texto, std::string& motivo)
{
    Fichero* f = g_SistemaFicheros != nullptr ? g_SistemaFicheros->Abre(nombre.c_str(), MODO_LECTURA) : nullptr;
    if (f == nullptr) {
        motivo = "the file cannot be opened";
        return false;
    }
    const int32_t tamano = f->Tamano();
    bool bien = tamano >= 0 && size_t(tamano) <= kMaximoFicheroOrdenes;
    if (bien) {
        texto.assign(size_t(tamano), '\0');
        bien = tamano == 0 || f->Lee(texto.data(), tamano) == tamano;
        motivo = bien ? "" : "the file cannot be read";
    } else {
        motivo = "the file is larger than 1 MB";
    }
    g_SistemaFicheros->CierraFichero(f);
    return bien;
}

// Every entry due by the start of tick `siguiente`; a failed one ends the run.
void EnviaOrdenesHasta(int32_t siguiente)
{
    while (s_prueba.enviadas < s_prueba.entradas.size() && s_prueba.entradas[s_prueba.enviadas].tick <= siguiente) {
        std::string motivo;
        if (!EnviaEntradaOrdenes(s_prueba.entradas[s_prueba.enviadas++], motivo)) {
            FallaOrdenes(motivo);
            return;
        }
    }
}

// The listing of the world's script groups, once, line by line.
void InformaScripts()
{
    const ListaGruposScript* grupos = g_Mundo ? g_Mundo->Gestores().GetGruposScript().get() : nullptr;
    if (!s_prueba.opciones.scripts || s_prueba.scriptsListados || !grupos) return;
    s_prueba.scriptsListados = true;
    const std::string listado = grupos->Listado();
    size_t inicio = 0;
    while (inicio < listado.size()) {
        size_t fin = listado.find('\n', inicio);
        if (fin == std::string::npos) fin = listado.size();
        std::printf("Prueba: script %s\n", listado.substr(inicio, fin - inicio).c_str());
        inicio = fin + 1;
    }
}

// The screens shown beside the running game, over it or instead of it.
bool IsPantallaJuntoAlJuego(int32_t tipo)
{
    switch (tipo) {
    case PANTALLA_INVENTARIO:
    case PANTALLA_INVENTARIO_RED:
    case PANTALLA_PAUSA:
    case PANTALLA_VENTANAS_JUEGO:
    case PANTALLA_VENTANAS_JUEGO_RED:
    case PANTALLA_AYUDA:
    case PANTALLA_OBJETO_ESPECIAL:
    case PANTALLA_COLECCIONARIO: return true;
    default: return false;
    }
}

// The information windows (the in-game manual a first-met item opens at its page, the notebook)
// wait for the player to close them, and the mission does not tick meanwhile. A run that plays no
// recording and did not start at the front end has no one to close them: they are closed at once,
// as the player would with Escape, so that the run goes on to its last tick instead of waiting for
// ever.
void CierraVentanasSinEntrada(int32_t tipo)
{
    if (tipo != PANTALLA_VENTANAS_JUEGO && tipo != PANTALLA_VENTANAS_JUEGO_RED) return;
    if (s_prueba.opciones.alFrente || g_GestorAplicacion->GetModoRaton() == RatonAplicacion::REPRODUCCION) return;
    g_GestorAplicacion->PideCambioPantallaJuego();
}

// An item made from the macro, as a dropped folder makes its documents, shows its special object.
void MuestraObjetoEspecial(const std::string& macro)
{
    Bicho* objeto = CreaDocumentoMacro(macro.c_str());
    if (objeto == nullptr) {
        std::fprintf(stderr, "Prueba: no item is made from the macro \"%s\"\n", macro.c_str());
        return;
    }
    objeto->CargaObjetoEspecial();
}

// The world's bullet impacts after the tick, when they changed.
void InformaImpactos(int32_t tick)
{
    std::vector<std::string> lineas;
    if (g_Mundo != nullptr) {
        CListaPropia<ImpactoBase>& impactos = g_Mundo->Efectos().GetImpactos();
        for (NodoAnillo* nodo = impactos.GetPrimero(); nodo != impactos.GetCabeza(); nodo = nodo->siguiente) {
            const ImpactoBase* i = CLista<ImpactoBase*>::Valor(nodo);
            const Vector3D& p = i->GetPosicion();
            const Bicho* tirador = i->GetTirador();
            char linea[256];
            std::snprintf(linea, sizeof linea,
                          "%zu tipo %d tirador %s %.2f %.2f %.2f escena %d armado %d golpe %d cuenta %d", lineas.size(),
                          i->GetTipo(), tirador != nullptr ? tirador->GetNombre() : "ninguno", p.x, p.y, p.z,
                          i->GetEscena(), i->IsArmado() ? 1 : 0, i->IsGolpeHecho() ? 1 : 0, i->GetCuentaTicks());
            lineas.emplace_back(linea);
        }
    }
    std::string todas;
    for (const std::string& l : lineas) todas += l + "\n";
    if (todas == s_prueba.lineasImpactos) return;
    const bool habia = !s_prueba.lineasImpactos.empty();
    s_prueba.lineasImpactos = todas;
    if (lineas.empty() && habia) std::printf("Prueba: impactos %d ninguno\n", tick);
    for (const std::string& l : lineas) std::printf("Prueba: impacto %d %s\n", tick, l.c_str());
    std::fflush(stdout);
}

// The interface's current panel after the tick, when it changed.
void InformaPanel(int32_t tick)
{
    SupraInterfaz* interfaz = g_Mision->GetInterfaz();
    SubInterfaz* panel = interfaz && interfaz->IsCargada() ? interfaz->GetSubInterfazActual() : nullptr;
    Bicho* b = panel ? panel->GetBicho() : nullptr;
    char linea[256];
    if (!b) {
        std::snprintf(linea, sizeof linea, "ninguno");
    } else {
        auto* mochila = dynamic_cast<SubInterfazMochila*>(panel);
        const GestorVisores* visores = g_Mision->GetVisores();
        std::snprintf(linea, sizeof linea, "%s accion %d escena %d visor %d", b->GetNombre(),
                      mochila ? mochila->GetIndiceAccion() : -1, b->GetEscenario(),
                      visores ? visores->GetEscenarioActivo() : -1);
    }
    if (s_prueba.lineaPanel == linea) return;
    s_prueba.lineaPanel = linea;
    std::printf("Prueba: panel %d %s\n", tick, linea);
    std::fflush(stdout);
}

// The scenario shortcut window after the tick, when it changed.
void InformaAtajos(int32_t tick)
{
    const AtajosEscenarios* atajos = g_Mision->GetAtajos();
    const GestorVisores* visores = g_Mision->GetVisores();
    char linea[128];
    std::snprintf(linea, sizeof linea, "miniaturas %d visible %d visor %d",
                  atajos ? int32_t(atajos->GetMiniaturas().size()) : -1,
                  atajos && atajos->GetVentana() && atajos->GetVentana()->GetPadre() ? 1 : 0,
                  visores ? visores->GetEscenarioActivo() : -1);
    if (s_prueba.lineaAtajos == linea) return;
    s_prueba.lineaAtajos = linea;
    std::printf("Prueba: atajos %d %s\n", tick, linea);
    std::fflush(stdout);
}

// The mission's countdown after the tick, while it runs.
void InformaCuentaAtras(int32_t tick)
{
    int32_t minutos = 0, segundos = 0, decimas = 0;
    if (!g_Mision->GetCuentaAtras(minutos, segundos, decimas)) return;
    std::printf("Prueba: cuenta atras %d %d %d %d\n", tick, minutos, segundos, decimas);
    std::fflush(stdout);
}

void Informa(int32_t tick)
{
    uint32_t a = 0, b = 0;
    if (!GetChecksumMundo(a, b)) return;
    InformaScripts();
    const int32_t pantalla = g_GestorAplicacion ? g_GestorAplicacion->GetTipoActual() : 0;
    std::printf("Prueba: tick %d pantalla %d mundo %08X %08X\n", tick, pantalla, a, b);
    InformaListas();
    InformaSuelos(s_prueba.opciones.suelos);
    InformaMochilas(s_prueba.opciones.mochilas);
    std::fflush(stdout);
    InformaCuentasPrueba(tick);
}

// The sirens the world's sound manager keeps playing, and how many of them no alarm holds (those
// nothing would ever stop).
std::string EstadoSirenas(const Alarmas* lista)
{
    const GestorSndFis* sonidos = g_Mundo ? g_Mundo->Gestores().GetGestorSndFis().get() : nullptr;
    int32_t sirenas = 0, sueltas = 0;
    for (size_t i = 0; sonidos && i < sonidos->GetRegistrados().size(); ++i) {
        const SonidoRegistrado& r = *sonidos->GetRegistrados()[i];
        if (r.manejador == 0 || r.codigo != EmpaquetaCodigo("ALRM")) continue;
        ++sirenas;
        bool tenida = false;
        for (int32_t k = 0; lista && k < lista->GetNumAlarmas() && !tenida; ++k)
            tenida = lista->GetAlarma(k) && lista->GetAlarma(k)->sirena == r.manejador;
        if (!tenida) ++sueltas;
    }
    return "sirenas " + std::to_string(sirenas) + " sueltas " + std::to_string(sueltas);
}

// The mission logic's raised flags and sounding alarms, by name ("-" for none), and its sirens.
std::string EstadoLogica()
{
    std::string flags, alarmas;
    const Intendencia* logica = GetIntendenciaEnCurso();
    if (const FlagsIntendencia* f = logica ? logica->GetFlags() : nullptr)
        for (int32_t i = 0; i < f->GetNumFlags(); ++i)
            if (f->GetValor(i) != 0 && f->GetNombre(i))
                flags += std::string(flags.empty() ? "" : ",") + f->GetNombre(i);
    const Alarmas* lista = logica ? logica->GetAlarmas() : nullptr;
    if (lista)
        for (int32_t i = 0; i < lista->GetNumAlarmas(); ++i) {
            const Alarma* alarma = lista->GetAlarma(i);
            if (alarma && alarma->IsSonando() && alarma->GetNombre())
                alarmas += std::string(alarmas.empty() ? "" : ",") + alarma->GetNombre();
        }
    return "flags " + (flags.empty() ? std::string("-") : flags) + " alarmas " +
           (alarmas.empty() ? std::string("-") : alarmas) + " " + EstadoSirenas(lista);
}

// Each script group of the world: its name, the order it stands at, whether it waits, and its
// public state word.
std::string EstadoGrupos()
{
    std::string texto = "grupos";
    const ListaGruposScript* grupos = g_Mundo ? g_Mundo->Gestores().GetGruposScript().get() : nullptr;
    for (int32_t i = 0; grupos && i < grupos->GetNumGrupos(); ++i)
        if (const GrupoScript* g = grupos->GetGrupo(i)) {
            char linea[160];
            std::snprintf(linea, sizeof linea, " %s:%d:%d:%X", g->GetNombre(), g->GetIndiceOrden(),
                          g->IsEsperando() ? 1 : 0, g->GetEstadoPublico());
            texto += linea;
        }
    return texto;
}

// The end of the mission, once, on the first turn of the end-of-mission screen: the last tick
// played, the result, the mission logic's flags and sirens, the script groups and the world's
// checksum (when the mission is still loaded; a scored end closes it first), and a screenshot of
// the window shown. Without a recording to go on with the end screen's windows, the message window
// of a run given its ticks is continued, as the player would, and the mission goes on to them; in
// a program started at its front end the player goes on through them; any other end ends the run
// there.
void InformaFin()
{
    s_prueba.finInformado = true;
    auto* fin = dynamic_cast<PantallaFinMision*>(g_GestorAplicacion->GetPantalla(PANTALLA_FIN_MISION));
    const int32_t resultado = fin ? fin->GetResultado() : 0;
    uint32_t a = 0, b = 0;
    if (GetChecksumMundo(a, b))
        std::printf("Prueba: fin tick %d resultado %d %s %s mundo %08X %08X\n", s_prueba.ultimoTick, resultado,
                    EstadoLogica().c_str(), EstadoGrupos().c_str(), a, b);
    else
        std::printf("Prueba: fin tick %d resultado %d sin mundo\n", s_prueba.ultimoTick, resultado);
    Intendencia* intendencia = g_Mundo ? g_Mundo->Gestores().GetIntendencia().get() : nullptr;
    if (EstadisticasMision* e = intendencia ? intendencia->GetEstadisticas() : nullptr)
        std::printf("Prueba: cargas %d\n", e->GetNumCargas());
    std::fflush(stdout);
    if (g_GestorAplicacion->GetModoRaton() == RatonAplicacion::REPRODUCCION) {
        PideCaptura();
    } else if (fin && resultado == 1 && g_Mision && s_prueba.opciones.ticks > s_prueba.ultimoTick) {
        fin->PideCambioPantallaJuego();
    } else if (!s_prueba.opciones.alFrente) {
        PideCaptura();
        s_prueba.terminado = true;
    }
}

// The run's save, once, when the mission has reached its tick.
void GrabaSiToca()
{
    const OpcionesPrueba& o = s_prueba.opciones;
    if (s_prueba.grabado || o.tickGrabado < 0 || !g_Mision || !g_Mision->IsCargada()) return;
    const int32_t tick = g_Mision->GetTicksMision();
    if (tick < o.tickGrabado) return;
    s_prueba.grabado = true;
    Informa(tick);
    if (g_Mision->GrabaPartida(kPartidaPrueba) != 0) std::printf("Prueba: the game was not saved\n");
}

// The saves of "-PruebaGrabaTicks" due by the mission's tick: the ticks a loaded game starts past
// are skipped, and the one it has reached is saved.
void GrabaTicksSiToca(int32_t tick)
{
    const std::vector<int32_t>& ticks = s_prueba.opciones.ticksGrabados;
    while (s_prueba.siguienteGrabado < ticks.size() && ticks[s_prueba.siguienteGrabado] < tick)
        ++s_prueba.siguienteGrabado;
    if (s_prueba.siguienteGrabado >= ticks.size() || ticks[s_prueba.siguienteGrabado] != tick) return;
    ++s_prueba.siguienteGrabado;
    Informa(tick);
    const std::string fichero = "OUTPUT\\PRUEBA_" + std::to_string(tick) + ".SAV";
    if (g_Mision->GrabaPartida(fichero.c_str()) != 0) std::printf("Prueba: the game was not saved\n");
}

// The ticks of a list of ticks and ranges "A:B" separated by commas (a dash would start another
// option of the command line), ascending and each once;
// false when a part is not one, or the list holds more than `kMaximoTicksGrabados` ticks.
constexpr size_t kMaximoTicksGrabados = 10000;

bool LeeTicksGrabados(const std::string& lista, std::vector<int32_t>& ticks)
{
    ticks.clear();
    for (const std::string& parte : PartesPorComas(lista)) {
        const size_t dos = parte.find(':');
        const int32_t desde = Ticks(parte.substr(0, dos));
        const int32_t hasta = dos == std::string::npos ? desde : Ticks(parte.substr(dos + 1));
        if (desde < 0 || hasta < desde || size_t(hasta - desde) >= kMaximoTicksGrabados - ticks.size()) return false;
        for (int32_t t = desde; t <= hasta; ++t) ticks.push_back(t);
    }
    std::sort(ticks.begin(), ticks.end());
    ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
    return !ticks.empty();
}

// The saved game's load as the application runs it, then at once the run's save when its tick is
// already due: the game is saved as it was loaded, before any update of the mission has run (the
// first one does not tick, yet it counts on the viewers' cameras, whose counts are saved), so that
// a load followed by a save gives the file loaded. (A program started for a run is in no network
// game, whose load would be another command.)
class ComandoCargaPrueba : public ComandoAplicacion {
public:
    ComandoCargaPrueba(GestorAplicacion& app, const char* fichero)
        : carga(std::make_unique<ComandoCargaPartida>(app, fichero))
    {}
    void Ejecuta() override
    {
        carga->Ejecuta();
        GrabaSiToca();
    }

private:
    std::unique_ptr<ComandoAplicacion> carga;
};

}  // namespace

bool GetChecksumMundo(uint32_t& primera, uint32_t& segunda)
{
    primera = segunda = 0;
    if (!g_Mundo || !g_Mundo->IsCargado()) return false;
    FlujoEscrituraMemoria flujo(FlujoEscrituraMemoria::kCapacidadPartida, FlujoEscrituraMemoria::kPasoPartida);
    Intendencia* intendencia = g_Mundo->Gestores().GetIntendencia().get();
    EstadisticasMision* estadisticas = intendencia ? intendencia->GetEstadisticas() : nullptr;
    const int32_t cargas = estadisticas ? estadisticas->GetNumCargas() : 0;
    if (estadisticas) estadisticas->SetNumCargas(0);
    // A named sound's stream handle is the one the music facade handed out in this run: a game
    // loaded after the front end has played its music gets other handles for the same sounds.
    GestorSndFis* sonidos = g_Mundo->Gestores().GetGestorSndFis().get();
    std::vector<int32_t> manejadores;
    if (sonidos)
        for (const auto& n : sonidos->GetNombrados()) {
            manejadores.push_back(n->manejadorStream);
            n->manejadorStream = 0;
        }
    const bool grabado = g_Mundo->GrabaCargaBloque(GRABA, &flujo);
    if (sonidos)
        for (size_t i = 0; i < manejadores.size() && i < sonidos->GetNombrados().size(); ++i)
            sonidos->GetNombrados()[i]->manejadorStream = manejadores[i];
    if (estadisticas) estadisticas->SetNumCargas(cargas);
    if (!grabado) return false;
    uint32_t longitud = 0;
    const uint8_t* datos = flujo.GetDatos(longitud);
    ChecksumXOR(datos, longitud, primera, segunda, false);
    return true;
}

bool LeeOpcionesPrueba(const OpcionesLinea* opciones, OpcionesPrueba& salida)
{
    std::string palabra;
    bool alguna = false;
    if (PalabraUnica(opciones, "Prueba", palabra, 16)) {
        salida.ticks = Ticks(palabra);
        alguna = true;
    }
    if (PalabraUnica(opciones, "PruebaGraba", palabra, 16)) {
        salida.tickGrabado = Ticks(palabra);
        alguna = true;
    }
    if (PalabraUnica(opciones, "PruebaGrabaTicks", palabra, 512)) {
        if (!LeeTicksGrabados(palabra, salida.ticksGrabados))
            std::fprintf(stderr,
                         "Prueba: -PruebaGrabaTicks wants ticks and ranges A:B separated by commas, not \"%s\"\n",
                         palabra.c_str());
        alguna = true;
    }
    if (PalabraUnica(opciones, "PruebaCarga", palabra, 259)) {
        salida.partida = palabra;
        alguna = true;
    }
    salida.alFrente = salida.partida.empty() && !(opciones && (opciones->Busca("Warp") || opciones->Busca("Rolling")));
    if (PalabraUnica(opciones, "PruebaSuelos", palabra, 512)) {
        salida.suelos = palabra;
        alguna = true;
    }
    if (PalabraUnica(opciones, "PruebaOrdenes", palabra, SistemaFicheros::LONGITUD_RUTA)) {
        salida.ordenes = palabra;
        alguna = true;
    }
    if (opciones && opciones->Busca("PruebaConsola")) {
        salida.consola = true;
        alguna = true;
    }
    if (opciones && opciones->Busca("PruebaPanel")) {
        salida.panel = true;
        alguna = true;
    }
    if (opciones && opciones->Busca("PruebaImpactos")) {
        salida.impactos = true;
        alguna = true;
    }
    if (PalabraUnica(opciones, "PruebaAtajos", palabra, 16)) {
        salida.tickAtajos = Ticks(palabra);
        alguna = true;
    }
    if (opciones && opciones->Busca("PruebaScripts")) {
        salida.scripts = true;
        alguna = true;
    }
    if (PalabraUnica(opciones, "PruebaSigue", palabra, 512)) {
        salida.sigue = palabra;
        alguna = true;
    }
    if (PalabraUnica(opciones, "PruebaVida", palabra, 512)) {
        salida.vidas = palabra;
        alguna = true;
    }
    if (PalabraUnica(opciones, "PruebaManejador", palabra, 512)) {
        salida.manejadores = palabra;
        alguna = true;
    }
    if (PalabraUnica(opciones, "PruebaSentidos", palabra, 512)) {
        salida.sentidos = palabra;
        alguna = true;
    }
    if (PalabraUnica(opciones, "PruebaVistos", palabra, 512)) {
        salida.vistos = palabra;
        alguna = true;
    }
    if (PalabraUnica(opciones, "PruebaFases", palabra, 512)) {
        salida.fases = palabra;
        alguna = true;
    }
    if (PalabraUnica(opciones, "PruebaMochilas", palabra, 512)) {
        salida.mochilas = palabra;
        alguna = true;
    }
    if (PalabraUnica(opciones, "PruebaCursor", palabra, 1000)) {
        std::string motivo;
        if (LeeListaCursorPrueba(palabra, motivo))
            salida.cursor = palabra;
        else
            std::fprintf(stderr, "Prueba: -PruebaCursor \"%s\": %s\n", palabra.c_str(), motivo.c_str());
        alguna = true;
    }
    if (PalabraUnica(opciones, "PruebaVicios", palabra, 512)) {
        salida.vicios = IsViciosPruebaInstalados();
        alguna = true;
    }
    // A recording played through the multiplayer lobby runs a tick a frame, as the other runs do,
    // so that what it drives and draws never follows the machine's speed.
    if (opciones && opciones->Busca("PruebaRedLobby")) alguna = true;
    if (opciones && opciones->Busca("PruebaTutorial")) {
        salida.tutorial = true;
        alguna = true;
    }
    if (PalabraUnica(opciones, "PruebaEspecial", palabra, 64)) {
        const size_t dos = palabra.rfind(':');
        salida.especial = dos != std::string::npos ? palabra.substr(0, dos) : "";
        salida.tickEspecial = dos != std::string::npos ? Ticks(palabra.substr(dos + 1)) : -1;
        if (salida.especial.empty() || salida.tickEspecial < 0)
            std::fprintf(stderr, "Prueba: -PruebaEspecial wants MACRO:TICK, not \"%s\"\n", palabra.c_str());
        alguna = true;
    }
    return alguna;
}

void ConduceRelojPrueba(const OpcionesLinea* opciones)
{
    OpcionesPrueba prueba;
    if (s_relojConducido || !plataforma::IsHeadless() || !LeeOpcionesPrueba(opciones, prueba)) return;
    plataforma::headless::RelojManual(true);
    plataforma::PonOrigenMilisegundos();
    s_relojConducido = true;
}

bool IsRelojPruebaConducido() { return s_relojConducido; }

void PreparaPruebaMision(const OpcionesLinea* opciones)
{
    std::string palabra, motivo;
    std::vector<ObjetoViciosPrueba> objetos;
    if (!PalabraUnica(opciones, "PruebaVicios", palabra, 512)) return;
    if (LeeListaViciosPrueba(palabra, objetos, motivo))
        InstalaViciosPrueba(objetos);
    else
        std::fprintf(stderr, "Prueba: -PruebaVicios \"%s\": %s\n", palabra.c_str(), motivo.c_str());
}

void IniciaPruebaMision(const OpcionesPrueba& opciones)
{
    s_prueba = EstadoPrueba{};
    s_prueba.activa = opciones.ticks >= 0 || opciones.tickGrabado >= 0 || !opciones.ticksGrabados.empty() ||
                      !opciones.partida.empty() || !opciones.ordenes.empty() || !opciones.sigue.empty() ||
                      !opciones.vidas.empty() || !opciones.manejadores.empty() || !opciones.sentidos.empty() ||
                      !opciones.vistos.empty() || !opciones.fases.empty() || !opciones.mochilas.empty() ||
                      !opciones.cursor.empty() || opciones.scripts || opciones.tickEspecial >= 0 || opciones.consola ||
                      opciones.vicios || opciones.panel || opciones.impactos || opciones.tickAtajos >= 0 ||
                      opciones.tutorial;
    s_prueba.opciones = opciones;
    IniciaConsolaPrueba(opciones.consola);
    EscuchaSonidosPrueba(!opciones.sentidos.empty());
    if (!opciones.ordenes.empty()) {
        std::string texto, motivo;
        if (!LeeFicheroOrdenes(opciones.ordenes, texto, motivo) ||
            !LeeEntradasOrdenes(texto, s_prueba.entradas, motivo)) {
            FallaOrdenes(motivo);
            return;
        }
    }
    if (s_prueba.activa && !opciones.partida.empty() && g_GestorAplicacion)
        g_GestorAplicacion->PideComando(
            std::make_unique<ComandoCargaPrueba>(*g_GestorAplicacion, opciones.partida.c_str()));
}

namespace {

// "-PruebaTutorial": the first time the front end shows its main menu, the tutorial list comes
// in its place.
void AbreTutorialesSiToca()
{
    if (!s_prueba.opciones.tutorial || s_prueba.tutorialAbierto) return;
    auto* frontal = dynamic_cast<PantallaMenuPrincipal*>(g_GestorAplicacion->GetPantallaActual());
    if (!frontal || !frontal->GetVentanaActual() ||
        frontal->GetVentanaActual() != frontal->GetVentana(PantallaFrontal::VENTANA_MENU))
        return;
    s_prueba.tutorialAbierto = true;
    frontal->MuestraVentana(PantallaFrontal::VENTANA_TUTORIALES);
}

}  // namespace

void TerminaPruebaMision()
{
    EscuchaSonidosPrueba(false);
    RetiraViciosPrueba();
}

void ActualizaPruebaMision()
{
    if (s_relojConducido && !s_prueba.salida) plataforma::headless::AvanzaReloj(kMicrosegundosPorTurno);
    // The program ends once the last screenshot is written: a turn whose drawing was skipped
    // leaves the request for the next one that draws. A program that draws no more (its
    // display lost) still ends.
    if (s_prueba.terminado) {
        if (!s_prueba.salida && (!IsCapturaPedida() || ++s_prueba.turnosSinCaptura > kTurnosEsperaCaptura)) {
            s_prueba.salida = true;
            PedirSalida();
        }
        return;
    }
    if (!s_prueba.activa || !g_GestorAplicacion) return;
    AbreTutorialesSiToca();
    const int32_t tipo = g_GestorAplicacion->GetTipoActual();
    if (tipo == PANTALLA_FIN_MISION && s_prueba.ultimoTick >= 0 && !s_prueba.finInformado) InformaFin();
    if (!g_Mision || !g_Mision->IsCargada()) return;
    if (tipo != s_prueba.ultimoTipo) {
        if (IsPantallaJuntoAlJuego(tipo) || IsPantallaJuntoAlJuego(s_prueba.ultimoTipo))
            Informa(g_Mision->GetTicksMision());
        s_prueba.ultimoTipo = tipo;
        CierraVentanasSinEntrada(tipo);
    }
    if (tipo != PANTALLA_MISION && tipo != PANTALLA_MISION_RED) return;
    s_prueba.finInformado = false;
    const int32_t tick = g_Mision->GetTicksMision();
    s_prueba.ultimoTick = tick;
    if (!s_prueba.primeraCaptura) {
        s_prueba.primeraCaptura = true;
        PideCaptura();
    }
    const OpcionesPrueba& o = s_prueba.opciones;
    if (!o.sigue.empty() && tick > s_prueba.ultimoSeguido) {
        s_prueba.ultimoSeguido = tick;
        InformaSeguidos(tick, o.sigue);
        InformaCuentaAtras(tick);
    }
    if (!o.vidas.empty() && tick > s_prueba.ultimoVidas) {
        s_prueba.ultimoVidas = tick;
        InformaVidas(tick, o.vidas, s_prueba.vidas);
    }
    if (!o.manejadores.empty() && tick > s_prueba.ultimoManejadores) {
        s_prueba.ultimoManejadores = tick;
        InformaManejadores(tick, o.manejadores);
    }
    if (!o.sentidos.empty() && tick > s_prueba.ultimoSentidos) {
        s_prueba.ultimoSentidos = tick;
        InformaSentidos(tick, o.sentidos);
    }
    if (o.impactos && tick > s_prueba.ultimoImpactos) {
        s_prueba.ultimoImpactos = tick;
        InformaImpactos(tick);
    }
    if (o.panel && tick > s_prueba.ultimoPanel) {
        s_prueba.ultimoPanel = tick;
        InformaPanel(tick);
    }
    if (o.consola && tick > s_prueba.ultimoConsola) {
        s_prueba.ultimoConsola = tick;
        InformaConsola(tick);
    }
    if (o.tickAtajos >= 0 && tick >= o.tickAtajos) {
        if (!s_prueba.atajosMostrados) {
            s_prueba.atajosMostrados = true;
            g_Mision->GeneraAtajos();
            g_Mision->AlternaAtajos();
        }
        InformaAtajos(tick);
    }
    if (!o.vistos.empty() && tick > s_prueba.ultimoVistos) {
        s_prueba.ultimoVistos = tick;
        InformaVistos(tick, o.vistos);
    }
    if (!o.cursor.empty() && tick > s_prueba.ultimoCursor) {
        s_prueba.ultimoCursor = tick;
        InformaCursorPrueba(tick, o.cursor);
    }
    if (!o.fases.empty() && tick > s_prueba.ultimoFases) {
        s_prueba.ultimoFases = tick;
        InformaFases(tick, o.fases);
    }
    GrabaSiToca();
    GrabaTicksSiToca(tick);
    if (o.tickEspecial >= 0 && tick >= o.tickEspecial && !s_prueba.especialMostrado) {
        s_prueba.especialMostrado = true;
        MuestraObjetoEspecial(o.especial);
    }
    if (o.ticks >= 0 && tick >= o.ticks) {
        s_prueba.terminado = true;
        Informa(tick);
        PideCaptura();
        return;
    }
    if (o.vicios && !s_prueba.viciosRepartidos) {
        s_prueba.viciosRepartidos = true;
        std::string motivo;
        PonViciosPruebaEnCurso();
        if (!ReparteViciosPrueba(motivo)) {
            FallaOrdenes(motivo);
            return;
        }
    }
    EnviaOrdenesHasta(tick + 1);
    if (!s_prueba.terminado && tick + 1 > s_prueba.ultimoMano) {
        s_prueba.ultimoMano = tick + 1;
        SostieneMotoresEnMano(s_prueba.entradas, tick + 1);
    }
}
