// Saved games: the whole mission written to one "SAVT" block (the mission's header, the world,
// the interface, the viewers, the music and the 3D sequences) and read back into a new mission.
// When the global parameter "GRABACARGASENCILLO" is set, the player session's simple save file
// takes the place of all of it.
//
// A save is built in memory first and put in place of the old file only once it was written
// whole: a save that fails changes neither the running mission nor the old file.
#include <cstdio>
#include <cstring>

#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "Juego/Animadores/Secuencias3d.h"
#include "Juego/Bichos/Acciones.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Mision/DatosMision.h"
#include "Juego/Mision/Dificultades.h"
#include "Juego/Mision/EntornoInterfazMision.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mision/PantallaCarga.h"
#include "Juego/Mision/ProgresoCampana.h"
#include "Juego/Mision/RegistroBriefing.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Sonido/ListaMusicas.h"
#include "Juego/Vistas/GestorVisores.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GestorFicherosDatos.h"
#include "data/GrabaCarga.h"
#include "data/GrabaCargaFichero.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"
#include "data/ParGlobal.h"
#include "data/SesionJugador.h"
#include "data/SistemaFicheros.h"
#include "data/TablaTextos.h"
#include "platform/Plataforma.h"
#include "sound/GestorSndFis.h"
#include "utils/GestorVentanas.h"
#include "utils/V_Ventana.h"

namespace {

constexpr uint32_t MAX_SECUENCIAS = 4096;

bool IsGrabaCargaSencillo()
{
    return g_ParGlobal && g_ParGlobal->GetDatoBool(g_ParGlobal->BuscaDato("GRABACARGASENCILLO"), false);
}

// A 260-character text stored whole: what follows its terminator is written as zeros; on load it
// always ends with a terminator.
int32_t GrabaCargaTexto260(int32_t direccion, char (&texto)[TAM_TEXTO_MISION], FlujoGrabaCarga* flujo)
{
    if (direccion == GRABA) {
        char copia[TAM_TEXTO_MISION] = {};
        std::strncpy(copia, texto, TAM_TEXTO_MISION - 1);
        return GrabaCargaBytes(flujo, GRABA, copia, TAM_TEXTO_MISION);
    }
    if (GrabaCargaBytes(flujo, CARGA, texto, TAM_TEXTO_MISION) != 0) return 1;
    texto[TAM_TEXTO_MISION - 1] = '\0';
    return 0;
}

int32_t GrabaCargaCamara(int32_t direccion, RegistroCamara& c, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, &c.escenario, flujo) || GrabaCargaValor(direccion, &c.x, flujo) ||
                   GrabaCargaValor(direccion, &c.y, flujo) || GrabaCargaValor(direccion, &c.z, flujo) ||
                   GrabaCargaValor(direccion, &c.camara, flujo) || GrabaCargaValor(direccion, &c.inclinacion, flujo) ||
                   GrabaCargaValor(direccion, &c.angulo, flujo)
               ? 1
               : 0;
}

// A save or mission file name given from outside: it must stay inside the data folders.
bool IsNombrePartidaAceptable(const char* fichero)
{
    return fichero && fichero[0] != '\0' && IsNombreDatosSeguro(fichero) &&
           std::strlen(fichero) <= size_t(SistemaFicheros::LONGITUD_RUTA);
}

// The footstep generator's record, last in a saved game: a mark and the generator's state. A save
// written before it ends with the 3D sequences: its loaded game keeps the freshly seeded generator.
constexpr char kMarcaPasos[4] = {'P', 'A', 'S', 'O'};

int32_t GrabaCargaPasos(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA && flujo->GetRestantes() == 0) return 0;
    char marca[4] = {kMarcaPasos[0], kMarcaPasos[1], kMarcaPasos[2], kMarcaPasos[3]};
    uint32_t estado = GetEstadoAleatorioPasos();
    if (GrabaCargaBytes(flujo, direccion, marca, 4) || std::memcmp(marca, kMarcaPasos, 4) != 0 ||
        GrabaCargaValor(direccion, &estado, flujo))
        return 1;
    if (direccion == CARGA) RestauraAleatorioPasos(estado);
    return 0;
}

void Informa(const char* formato, const char* texto)
{
    char linea[400];
    std::snprintf(linea, sizeof linea, formato, texto);
    plataforma::SalidaDepuracion(linea);
}

}  // namespace

int32_t Mision::GrabaCargaLibreta(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return GrabaCargaTexto260(direccion, BmpLibreta, flujo) || GrabaCargaValor(direccion, &MundoX, flujo) ||
                   GrabaCargaValor(direccion, &OffsetXMapa, flujo) || GrabaCargaValor(direccion, &OffsetYMapa, flujo) ||
                   GrabaCargaValor(direccion, &LibretaP0[0], flujo) ||
                   GrabaCargaValor(direccion, &LibretaP0[1], flujo) ||
                   GrabaCargaValor(direccion, &LibretaP1[0], flujo) || GrabaCargaValor(direccion, &LibretaP1[1], flujo)
               ? 1
               : 0;
}

int32_t Mision::GrabaCargaListaLibrerias(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return LibreriasDinamicas.GrabaCarga(direccion, flujo);
}

int32_t Mision::GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t dificultad = GetDificultadActual();
    uint8_t invulnerabilidad = App().GetInvulnerabilidadSecuencia();
    int32_t hayBriefing = Briefing ? 1 : 0;
    if (GrabaCargaValor(direccion, &dificultad, flujo) || GrabaCargaValor(direccion, &invulnerabilidad, flujo) ||
        GrabaCargaValor(direccion, &hayBriefing, flujo))
        return 1;
    if (direccion == CARGA) {
        // The saved level becomes current (and is kept with the profiles when it changes).
        SetDificultadActual(dificultad);
        App().SetInvulnerabilidadSecuencia(invulnerabilidad);
        Briefing.reset(hayBriefing ? new RegistroBriefing(Aplicacion) : nullptr);
    }
    return Briefing ? Briefing->GrabaCarga(direccion, flujo) : 0;
}

int32_t Mision::GrabaCargaCabecera(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!flujo || GrabaCargaValor(direccion, &Cargada, flujo)) return 1;
    if (!Cargada) return 0;
    if (GrabaCargaValor(direccion, &PunteroPendiente, flujo) || GrabaCargaCamara(direccion, CamaraInicial, flujo) ||
        GrabaCargaCamara(direccion, CamaraPorDefecto, flujo) || GrabaCargaLibreta(direccion, flujo) ||
        GrabaCargaListaLibrerias(direccion, flujo))
        return 1;
    int32_t hayTutorial = Tutorial ? 1 : 0;
    if (GrabaCargaValor(direccion, &hayTutorial, flujo)) return 1;
    if (hayTutorial) {
        char tutorial[TAM_TEXTO_MISION] = {};
        if (direccion == GRABA) std::snprintf(tutorial, sizeof tutorial, "%s", Tutorial->c_str());
        if (GrabaCargaCadena(direccion, tutorial, sizeof tutorial, flujo)) return 1;
        if (direccion == CARGA) Tutorial = std::string(tutorial);
    } else if (direccion == CARGA) {
        Tutorial.reset();
    }
    uint8_t activa = CuentaAtras.activa;
    int32_t evento = int32_t(CuentaAtras.evento);
    const int32_t error =
        GrabaCargaValor(direccion, &BriefingEnPantalla, flujo) || GrabaCargaTexto260(direccion, FicheroTextos, flujo) ||
        GrabaCargaTexto260(direccion, Nombre, flujo) || GrabaCargaTexto260(direccion, Carpeta, flujo) ||
        GrabaCargaTexto260(direccion, ManualLibreta, flujo) || GrabaCargaValor(direccion, &VistaLibre, flujo) ||
        GrabaCargaValor(direccion, &TicksMision, flujo) || GrabaCargaValor(direccion, &TicksPorSegundo, flujo) ||
        GrabaCargaValor(direccion, &TrazaTipo3, flujo) || GrabaCargaValor(direccion, &CapturaPuntero, flujo) ||
        GrabaCargaValor(direccion, &ConfinaPuntero, flujo) || GrabaCargaValor(direccion, &RectPuntero[0], flujo) ||
        GrabaCargaValor(direccion, &RectPuntero[1], flujo) || GrabaCargaValor(direccion, &RectPuntero[2], flujo) ||
        GrabaCargaValor(direccion, &RectPuntero[3], flujo) || GrabaCargaValor(direccion, &CentroPuntero[0], flujo) ||
        GrabaCargaValor(direccion, &CentroPuntero[1], flujo) || GrabaCargaValor(direccion, &PintaActiva, flujo) ||
        GrabaCargaValor(direccion, &activa, flujo) || GrabaCargaValor(direccion, &CuentaAtras.minutos, flujo) ||
        GrabaCargaValor(direccion, &CuentaAtras.segundos, flujo) ||
        GrabaCargaValor(direccion, &CuentaAtras.decimas, flujo) ||
        GrabaCargaValor(direccion, &CuentaAtras.fase, flujo) || GrabaCargaValor(direccion, &evento, flujo);
    if (error) return 1;
    if (direccion == CARGA) {
        CuentaAtras.activa = activa;
        CuentaAtras.evento = uint32_t(evento);
    }
    return GrabaCargaEstado(direccion, flujo);
}

// The music list's block: its loaded byte, its two track slots, its state and its override
// bookkeeping. A slot's sound belongs to the run that saved it: on load it is cleared, and the
// list starts its tracks again.
int32_t Mision::GrabaCargaMusica(int32_t direccion, FlujoGrabaCarga* flujo)
{
    EstadoListaMusicas e = Musica ? Musica->GetEstadoGuardado() : EstadoListaMusicas{};
    const auto ranura = [&](RanuraMusica& r) {
        return GrabaCargaValor(direccion, &r.pista, flujo) || GrabaCargaValor(direccion, &r.sonido, flujo) ||
               GrabaCargaValor(direccion, &r.guardado, flujo);
    };
    uint8_t relleno[2] = {};
    if (GrabaCargaValor(direccion, &e.valida, flujo) || ranura(e.actual) || ranura(e.guardada) ||
        GrabaCargaValor(direccion, &e.estado, flujo) || GrabaCargaValor(direccion, &e.numeroTemporal, flujo) ||
        GrabaCargaValor(direccion, &e.temporalEnCurso, flujo) ||
        GrabaCargaValor(direccion, &e.volverAEscenario, flujo) || GrabaCargaBytes(flujo, direccion, relleno, 2) ||
        GrabaCargaValor(direccion, &e.contadorTemporal, flujo))
        return 1;
    if (direccion == CARGA && Musica) {
        // A plain stream's handle means nothing in another run; a kept named sound's number is
        // the one the physical sound manager restores.
        for (RanuraMusica* r : {&e.actual, &e.guardada})
            if (!r->guardado) r->sonido = 0;
        if (Musica->SetEstadoGuardado(e) != 0) return 1;
    }
    return 0;
}

int32_t Mision::GrabaCargaSecuencias(int32_t direccion, FlujoGrabaCarga* flujo)
{
    std::vector<int32_t> vacia;
    std::vector<int32_t>& aspectos = Secuencias ? Secuencias->GetAspectos() : vacia;
    int32_t cuenta = int32_t(aspectos.size());
    if (GrabaCargaValor(direccion, &cuenta, flujo)) return 1;
    if (direccion == GRABA) {
        for (int32_t& a : aspectos)
            if (GrabaCargaValor(GRABA, &a, flujo)) return 1;
        return 0;
    }
    if (cuenta < 0 || uint32_t(cuenta) > MAX_SECUENCIAS || uint64_t(cuenta) * 4u > flujo->GetRestantes()) return 1;
    for (int32_t i = 0; i < cuenta; ++i) {
        int32_t a = 0;
        if (GrabaCargaValor(CARGA, &a, flujo)) return 1;
        aspectos.push_back(a);
    }
    return 0;
}

int32_t Mision::GrabaCargaBloques(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint8_t estado = EstadoCargado ? EstadoCargado->valor : 0;
    if (GrabaCargaValor(direccion, &estado, flujo)) return 1;
    if (direccion == CARGA && EstadoCargado) EstadoCargado->valor = estado;
    if (!MundoPropio) return 1;
    // The world: saved from the running one; read into the new one with the mission's section.
    if (direccion == GRABA ? !MundoPropio->GrabaCargaBloque(GRABA, flujo)
                           : !MundoPropio->LlamaConNodo(NodoMundo, 0, flujo))
        return 1;
    // The interface's block ("SUPR") and the viewers' name the world's bichos (the panels' characters,
    // the queues', the followed one): the world's hook turns them into names and back.
    GanchoGrabaMundo gancho(*MundoPropio);
    GanchoGrabaMundo::Instalado instalado(gancho);
    if (!Interfaz || Interfaz->GrabaCarga(direccion, flujo) != 0) return 1;
    if (!Visores || Visores->GrabaCarga(direccion, flujo) != 0) return 1;
    if (direccion == CARGA && Musica && Musica->Inicializa(NodoMusica) != 0) return 1;
    if (GrabaCargaMusica(direccion, flujo) != 0) return 1;
    // The 3D sequences and the footstep generator are saved here and read back only once the
    // mission has loaded (its load seeds the generator).
    if (direccion == CARGA) return 0;
    return GrabaCargaSecuencias(GRABA, flujo) != 0 || GrabaCargaPasos(GRABA, flujo) != 0 ? 1 : 0;
}

int32_t Mision::GrabaPartida(const char* fichero)
{
    if (IsGrabaCargaSencillo()) return g_SesionJugador ? g_SesionJugador->GrabaPartidaSencilla(fichero) : 1;
    if (!Cargada) return 1;
    if (!IsNombrePartidaAceptable(fichero) || !g_SistemaFicheros) {
        Informa("Mission: the saved game \"%s\" is refused\n", fichero ? fichero : "");
        return 1;
    }
    App().SetCursorVisible(false);
    if (g_PantallaCarga) g_PantallaCarga->IniciaPartida(2);
    FlujoEscrituraMemoria flujo(FlujoEscrituraMemoria::kCapacidadPartida, FlujoEscrituraMemoria::kPasoPartida);
    // A header part that fails leaves the mission running as it was.
    int32_t error = GrabaCargaCabecera(GRABA, &flujo);
    if (!error && g_PantallaCarga) g_PantallaCarga->ActualizaProgreso(2, 0, 100);
    if (!error) error = GrabaCargaBloques(GRABA, &flujo);
    if (!error && g_PantallaCarga) g_PantallaCarga->ActualizaProgreso(2, 7, 100);
    if (!error) error = GrabaPartidaEnFichero(*g_SistemaFicheros, fichero, flujo);
    if (g_PantallaCarga) {
        g_PantallaCarga->ActualizaProgreso(2, 8, 100);
        g_PantallaCarga->Termina();
    }
    App().SetCursorVisible(true);
    return error ? 1 : 0;
}

int32_t Mision::CargaPartida(const char* fichero)
{
    if (IsGrabaCargaSencillo()) {
        PartidaSencilla partida;
        const int32_t r = g_SesionJugador ? g_SesionJugador->CargaPartidaSencilla(partida, fichero) : 1;
        if (Visores) Visores->AplicaDisposicion();
        return r == 0 && Cargada ? 0 : 1;
    }
    PartesMision& partes = GetPartesMision();
    App().SetCursorVisible(false);
    if (g_PantallaCarga) g_PantallaCarga->IniciaPartida(1);
    if (Cargada) Libera();
    Reinicia();
    PartesOmitidas.clear();
    PoolsNavegacion = partes.CreaPoolsNavegacion();
    if (!PoolsNavegacion) Omite("NAVEGACION");

    FlujoLecturaMemoria flujo;
    bool leido = false;
    if (!IsNombrePartidaAceptable(fichero) || !g_SistemaFicheros) {
        Informa("Mission: the saved game \"%s\" is refused\n", fichero ? fichero : "");
    } else if (CargaPartidaDeFichero(*g_SistemaFicheros, fichero, flujo) != FlujoLecturaMemoria::BLOQUE_LEIDO) {
        Informa("Mission: the saved game \"%s\" is missing or damaged\n", fichero);
    } else {
        leido = true;
    }
    if (leido) {
        if (g_PantallaCarga) g_PantallaCarga->ActualizaProgreso(1, 0, 100);
        Reinicia();
        CargaPartidaLeida(flujo);
    } else if (PoolsNavegacion) {
        partes.LiberaPoolsNavegacion();
        PoolsNavegacion = false;
    }
    if (Cargada) {
        PrecargaSonidosAcciones();
        InstalacionJuego::PublicaRelojMision(this);
    }
    if (g_PantallaCarga) {
        g_PantallaCarga->Termina();
        g_PantallaCarga->Funde();
    }
    App().SetCursorVisible(true);
    if (Cargada) {
        if (MundoPropio && MundoPropio->Gestores().GetGestorSndFis())
            MundoPropio->Gestores().GetGestorSndFis()->ReanudaLista();
        AplicaMarcasPerfil();
        if (Visores) Visores->AjustaDisposicion();
    }
    return Cargada ? 0 : 1;
}

// Loads a saved game from its read block: the header, the mission file, the objects made empty and
// filled from the file, then the saved blocks over them.
void Mision::CargaPartidaLeida(FlujoLecturaMemoria& flujo)
{
    // The header.
    int32_t error = GrabaCargaCabecera(CARGA, &flujo) != 0 || !Cargada;
    Pintadas = 0;
    // The header's Cargada only says a mission was saved; it is set again at the end.
    Cargada = 0;
    FicheroDatos* fichero = nullptr;
    char rutaCarpeta[TAM_TEXTO_MISION] = {};
    if (!error) {
        // The session's mission, the order dispatcher and the mission file.
        if (g_SesionJugador) g_SesionJugador->SetMision(Carpeta, Nombre);
        CreaDespachador();
        fichero = LeeFicheroMision(rutaCarpeta);
        error = !fichero || !fichero->GetRaiz();
    }
    const NodoDatos* raiz = fichero ? fichero->GetRaiz() : nullptr;
    // The mission's objects, its libraries, notebook, markers, 3D sequences and collection book.
    if (!error) error = CreaPartes();
    if (!error) {
        EstadoCargado->valor = 1;
        if (raiz->GetBool("INVULNERABLE_INVISIBLE", false) && !App().IsModoDesarrolloOculto())
            App().SetInterruptor(3, true);
        AnadeLibreriasInterfaz();
        LeeLibreta(nullptr);
        if (Datos->PreparaMarcadores(LibreriasInterfaz.get()) != 0) error = 1;
        Secuencias = std::make_unique<Secuencias3d>();
        Secuencias->SetLibrerias(LibreriasCaras.get());
        Secuencias->Lee(false);
    }
    if (!error) error = CreaColeccionario(raiz);
    if (!error) {
        ImagenContornoLupa = LibreriasInterfaz->BuscaImagen("CONTORNOLUPA");
        ImagenParapeto = LibreriasInterfaz->BuscaImagen("PARAPETO");
        if (g_PantallaCarga) g_PantallaCarga->ActualizaProgreso(1, 1, 100);
    }
    // The texts and windows, then the saved blocks over the world and the music.
    if (!error) error = CargaTextosYVentanas(rutaCarpeta);
    if (!error) {
        NodoMundo = raiz->GetHijo("MUNDO");
        NodoMusica = raiz->GetHijo("MUSICA");
        error = !NodoMundo || GrabaCargaBloques(CARGA, &flujo) != 0;
        NodoMundo = NodoMusica = nullptr;
    }
    if (!error) ConectaSonidosMundo();
    if (!error) error = DimensionaBuffers();
    if (!error && !GetPartesMision().HayTrazas()) Omite("TRAZAS");
    // Loaded: it waits for its first drawing before it ticks. The effects' random streams stand
    // where the world's block left them.
    if (!error) {
        PrecargaPasos();
        Cargada = 1;
        EsperaPintado = 1;
        AjustaVolumenEfectos();
        CreaLibro();
        // One more saved game loaded: the statistics keep the count with the world, and the score
        // window shows it.
        if (Intendencia* intendencia = MundoPropio ? MundoPropio->Gestores().GetIntendencia().get() : nullptr)
            intendencia->CuentaCarga();
    }
    // The 3D sequences' saved state and the footstep generator's; any failure frees the mission.
    if (!Cargada) {
        Libera();
    } else if (GrabaCargaSecuencias(CARGA, &flujo) != 0 || GrabaCargaPasos(CARGA, &flujo) != 0) {
        Libera();
    }
    if (fichero) g_GestorFicherosDatos->LiberaFichero(fichero);
}
