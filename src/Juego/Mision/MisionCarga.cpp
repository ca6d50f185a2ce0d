// Loading a mission from its file: the mission file of its folder under "DATA\MISIONES\", its
// optional base file, and every part the mission makes, in a fixed order. A failing step skips
// the later ones; whatever was made is then released and the mission stays not loaded.
#include <cstdio>
#include <cstring>
#include <new>

#include "EngineGrafico/Efectos/AleatorioEfectos.h"
#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "Juego/Animadores/Secuencias3d.h"
#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Interfaz/Coleccionario.h"
#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Mision/DatosMision.h"
#include "Juego/Mision/EntornoInterfazMision.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mision/MisionServiciosMundo.h"
#include "Juego/Mision/PantallaCarga.h"
#include "Juego/Mision/ProgresoCampana.h"
#include "Juego/Mision/RegistroBriefing.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Motores/Peaton/AguaPeaton.h"
#include "Juego/Ordenes/ParametrosAccionesCursor.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Sonido/ListaMusicas.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "data/Configuracion.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"
#include "data/SesionJugador.h"
#include "data/TablaMacros.h"
#include "data/TablaTextos.h"
#include "platform/Plataforma.h"
#include "sound/GestorSndFis.h"
#include "utils/GestorVentanas.h"
#include "utils/V_Ventana.h"

namespace {

constexpr const char* CARPETA_MISIONES = "DATA\\MISIONES\\";
constexpr size_t MAX_TEXTO = TAM_TEXTO_MISION - 1;

void Informa(const char* formato, const char* a, const char* b = "")
{
    char linea[700];
    std::snprintf(linea, sizeof linea, formato, a, b);
    plataforma::SalidaDepuracion(linea);
}

// A name taken from outside (the command line, a mission file, a saved game) that becomes part
// of a path of the data folder: it must stay inside it and fit its buffer.
bool IsNombreAceptable(const char* nombre, size_t maximo)
{
    return nombre && IsNombreDatosSeguro(nombre) && std::strlen(nombre) <= maximo;
}

// "%s%s" of the two parts when the result fits the 260-character buffer; false otherwise.
bool Une(char (&salida)[TAM_TEXTO_MISION], const char* a, const char* b, const char* c = "")
{
    const int n = std::snprintf(salida, sizeof salida, "%s%s%s", a, b, c);
    return n >= 0 && size_t(n) < sizeof salida;
}

bool EscenarioCamaraDado(const NodoDatos* nodo) { return nodo && nodo->GetHijo("ESC"); }

// The four-character code of a sound name: its first four characters, zeros after a shorter one.
uint32_t CodigoSonido(const char* texto)
{
    uint8_t c[4] = {};
    for (size_t i = 0; i < 4 && texto[i] != '\0'; ++i) c[i] = uint8_t(texto[i]);
    return uint32_t(c[0]) << 24 | uint32_t(c[1]) << 16 | uint32_t(c[2]) << 8 | uint32_t(c[3]);
}

bool VisoresListos(void* datos)
{
    const auto* mision = static_cast<const Mision*>(datos);
    return mision && mision->GetVisores() && mision->GetVisores()->IsCreado();
}

}  // namespace

int32_t Mision::LeeCamara(const NodoDatos* nodo, RegistroCamara& camara)
{
    if (!nodo) return 1;
    float xyz[3] = {};
    nodo->GetVector3("XYZ", xyz, 0.0f, 0.0f, 0.0f);
    camara.x = xyz[0];
    camara.y = xyz[1];
    camara.z = xyz[2];
    camara.camara = nodo->GetInt("CAMARA", -1);
    camara.inclinacion = nodo->GetFloat("INCLINACION", FLT_MAX);
    camara.angulo = nodo->GetFloat("ANGULO", FLT_MAX);
    char escenario[256] = {};
    const bool dado = EscenarioCamaraDado(nodo);
    nodo->GetCadena("ESC", escenario, sizeof escenario, "Desconocido");
    camara.escenario = g_Mundo ? g_Mundo->GetNumEscenario(escenario) : -1;
    return dado ? 0 : 1;
}

void Mision::LeeLibreta(const NodoDatos* nodo)
{
    if (!nodo) return;
    const std::optional<std::string> bmp = LeeTextoMision(nodo, "BMP", MAX_TEXTO);
    std::snprintf(BmpLibreta, sizeof BmpLibreta, "%s", bmp ? bmp->c_str() : "");
    OffsetXMapa = nodo->GetInt("OFFSETXMAPA", 0);
    OffsetYMapa = nodo->GetInt("OFFSETYMAPA", 0);
    AnadeLibreriaLibreta();
    if (const NodoDatos* p0 = nodo->GetHijo("P0")) p0->GetParEnteros("LIBRETA", LibretaP0, LibretaP0[0], LibretaP0[1]);
    if (const NodoDatos* p1 = nodo->GetHijo("P1")) {
        p1->GetParEnteros("LIBRETA", LibretaP1, LibretaP1[0], LibretaP1[1]);
        MundoX = p1->GetInt("MUNDO_X", 0);
    }
}

void Mision::AnadeLibreriaLibreta()
{
    if (BmpLibreta[0] == '\0' || !LibreriasInterfaz) return;
    char ruta[TAM_TEXTO_MISION];
    if (IsNombreAceptable(BmpLibreta, MAX_TEXTO) && Une(ruta, CARPETA_MISIONES, Carpeta, "\\") &&
        std::strlen(ruta) + std::strlen(BmpLibreta) + 4 < sizeof ruta) {
        std::strcat(ruta, BmpLibreta);
        std::strcat(ruta, ".GRL");
        LibreriasInterfaz->AnadeLibreria(ruta);
    } else {
        Informa("Mission: the notebook picture \"%s\" is refused\n", BmpLibreta);
    }
}

void Mision::AnadeLibreriasInterfaz()
{
    LibreriasInterfaz->AnadeLibreria(App().IsInterfazConsolas() ? "DATA\\INTERFAZ\\TERMINALCONSOLA.GRL"
                                                                : "DATA\\INTERFAZ\\TERMINAL.GRL");
    LibreriasCaras->AnadeLibreria("DATA\\INTERFAZ\\CARASSELECC.GRL");
}

FicheroDatos* Mision::LeeFicheroMision(char (&rutaCarpeta)[TAM_TEXTO_MISION])
{
    char rutaFichero[TAM_TEXTO_MISION] = {};
    if (!IsNombreAceptable(Carpeta, MAX_TEXTO) || !IsNombreAceptable(Nombre, MAX_TEXTO) || Carpeta[0] == '\0' ||
        Nombre[0] == '\0' || !Une(rutaCarpeta, CARPETA_MISIONES, Carpeta, "\\") ||
        !Une(rutaFichero, rutaCarpeta, Nombre, ".MIS")) {
        Informa("Mission: the mission \"%s\" \"%s\" is refused\n", Carpeta, Nombre);
        return nullptr;
    }
    FicheroDatos* fichero = g_GestorFicherosDatos ? g_GestorFicherosDatos->Carga(rutaFichero, Macros.get()) : nullptr;
    if (!fichero) Informa("Mission: the mission file %s is missing or cannot be read\n", rutaFichero);
    return fichero;
}

int32_t Mision::CreaColeccionario(const NodoDatos* raiz)
{
    libroColeccion.reset(new (std::nothrow) Coleccionario);
    if (!libroColeccion || libroColeccion->Inicializa() != 0) return 1;
    libroColeccion->Lee(raiz ? raiz->GetHijo("COLECCIONARIO") : nullptr);
    return 0;
}

int32_t Mision::CargaTextosYVentanas(const char* rutaCarpeta)
{
    if (FicheroTextos[0] != '\0') {
        char ruta[TAM_TEXTO_MISION];
        if (!IsNombreAceptable(FicheroTextos, MAX_TEXTO) || !Une(ruta, rutaCarpeta, FicheroTextos) ||
            TextosMision->Carga(ruta) != 0) {
            Informa("Mission: the string table \"%s%s\" cannot be loaded\n", rutaCarpeta, FicheroTextos);
            return 1;
        }
    }
    if (Ventanas->Crea() != 0 || !Ventanas->IsCreado()) return 1;
    int32_t ancho = 640, alto = 480;
    App().GetResolucion(ancho, alto);
    auto* ventanaRaiz = new V_Ventana;
    const GERect rect{0, 0, ancho, alto};
    if (ventanaRaiz->Crea(0, "RAIZ JUEGO", &rect) != 0) {
        delete ventanaRaiz;
        return 1;
    }
    Ventanas->SetVentanaRaiz(ventanaRaiz);
    // The viewers hang from the root window, under the interface's element windows.
    if (Visores) Visores->SetContenedor(ventanaRaiz);
    return 0;
}

void Mision::AplicaMarcasPerfil()
{
    if (!g_SesionJugador) return;
    if (const auto* progreso = dynamic_cast<const ProgresoCampana*>(g_SesionJugador->GetProgreso()))
        progreso->AplicaMarcas();
}

int32_t Mision::DimensionaBuffers()
{
    bool hecho = false;
    const int32_t r = GetPartesMision().DimensionaBuffersNavegacion(hecho);
    if (!hecho) Omite("NAVEGACION");
    return r;
}

void Mision::CreaOndasSiPedidas()
{
    if (g_Configuracion && g_Configuracion->pintarSonidos) CreaAyudanteRed();
}

void Mision::ConectaSonidosMundo()
{
    if (MundoPropio && MundoPropio->Gestores().GetGestorSndFis())
        MundoPropio->Gestores().GetGestorSndFis()->SetEntorno({this, &VisoresListos, nullptr});
}

void Mision::AjustaVolumenEfectos()
{
    if (MundoPropio && MundoPropio->Gestores().GetGestorSndFis() && g_Configuracion)
        MundoPropio->Gestores().GetGestorSndFis()->SetVolumenMaestro(g_Configuracion->volEfectosJuego);
}

// Makes every object of the mission, empty. 1 when one cannot be made or a library set fails.
int32_t Mision::CreaPartes()
{
    TextosMision = std::make_unique<TablaTextos>();
    InstalacionJuego::PublicaTextosMision(TextosMision.get());
    MundoPropio = std::make_unique<Mundo>();
    InstalacionJuego::PublicaMundo(MundoPropio.get());
    MundoPropio->SetServicios(ServiciosMundo.get());
    if (InstalacionJuego::Instancia().PreparaMundo(*MundoPropio) != 0) return 1;
    entornoInterfaz = std::make_unique<EntornoInterfazMision>(*this);
    Interfaz = std::make_unique<SupraInterfaz>(entornoInterfaz.get());
    entornoPeticiones = std::make_unique<EntornoPeticionesMision>(*this);
    ColaPeticionesVista::Entorno = entornoPeticiones.get();
    Visores = std::make_unique<GestorVisores>();
    Visores->Inicializa();
    ConectaVistaPrincipal();
    LibreriasInterfaz = std::make_unique<GEConjuntoLibrerias>();
    LibreriasCaras = std::make_unique<GEConjuntoLibrerias>();
    Ventanas = std::make_unique<GestorVentanas>();
    EstadoCargado = std::make_unique<EstadoCargadoMision>();
    Musica = std::make_unique<ListaMusicas>();
    Datos = std::make_unique<DatosMision>();
    if (LibreriasInterfaz->Inicializa() != 0 || LibreriasCaras->Inicializa() != 0) return 1;
    CreaOndasSiPedidas();
    return 0;
}

// Reads the mission from its read files (and its base file, when it has one) into the objects
// made empty. 0, or 1 at the first failure.
int32_t Mision::CargaDatos(const NodoDatos* raiz, const NodoDatos* base, const char* rutaCarpeta)
{
    PartesMision& partes = GetPartesMision();
    // The global parameters the cursor actions and the falls into water need.
    for (const char* falta : {GetParametroAccionesQueFalta(), GetParametroAguaQueFalta()}) {
        if (falta == nullptr) continue;
        Informa("Mission: the global parameters lack %s\n", falta);
        return 1;
    }
    // The briefing, the invulnerability switch and the tutorial.
    Briefing = std::make_unique<RegistroBriefing>(Aplicacion);
    Briefing->Reinicia();
    Briefing->Lee(raiz->GetHijo("BRIEFING"));
    if (raiz->GetBool("INVULNERABLE_INVISIBLE", false) && !App().IsModoDesarrolloOculto())
        App().SetInterruptor(3, true);
    Tutorial = LeeTextoMision(raiz, "TUTORIAL", MAX_TEXTO);
    // The notebook's manual page and the mission's text file.
    const std::optional<std::string> manual = LeeTextoMision(raiz, "MANUAL_LIBRETA", MAX_TEXTO);
    std::snprintf(ManualLibreta, sizeof ManualLibreta, "%s", manual ? manual->c_str() : "");
    if (const NodoDatos* ficheros = raiz->GetHijo("FICHEROS")) {
        const std::optional<std::string> str = LeeTextoMision(ficheros, "STR", MAX_TEXTO);
        std::snprintf(FicheroTextos, sizeof FicheroTextos, "%s", str ? str->c_str() : "");
    }
    // The texts and windows, and the notebook.
    const int32_t errorTextos = CargaTextosYVentanas(rutaCarpeta);
    const NodoDatos* libretaBase = base ? base->GetHijo("LIBRETA") : nullptr;
    LeeLibreta(libretaBase ? libretaBase : raiz->GetHijo("LIBRETA"));
    // The interface's graphic libraries.
    AnadeLibreriasInterfaz();
    if (g_PantallaCarga) g_PantallaCarga->ActualizaProgreso(0, 1, 100);
    // The world.
    if (errorTextos) return 1;
    const NodoDatos* mundo = raiz->GetHijo("MUNDO");
    if (!mundo) {
        Informa("Mission: %s%s has no MUNDO section\n", rutaCarpeta, Nombre);
        return 1;
    }
    if (!MundoPropio->Carga(mundo, base ? base->GetHijo("MUNDO") : nullptr, rutaCarpeta)) return 1;
    ConectaSonidosMundo();
    // The start and default cameras.
    if (const NodoDatos* visores = raiz->GetHijo("VISORES"); visores && LeeVisorInicial(visores) != 0) {
        Informa("Mission: %s%s: the start camera has no ESC\n", rutaCarpeta, Nombre);
        return 1;
    }
    if (const NodoDatos* defecto = raiz->GetHijo("VISOR_POR_DEFECTO"); defecto && LeeVisorPorDefecto(defecto) != 0) {
        Informa("Mission: %s%s: the default camera has no ESC\n", rutaCarpeta, Nombre);
        return 1;
    }
    // The viewers. A start camera of no scenario (no "VISORES") binds the viewers' own first scenario at
    // the world's origin, since a viewer cannot be made on no scenario.
    const RegistroCreacionVisor registro = CamaraInicial.ComoRegistroVisor();
    if (Visores->Crea(CamaraInicial.escenario >= 0 ? &registro : nullptr) != 0) return 1;
    // The music.
    if (Musica->Inicializa(raiz->GetHijo("MUSICA")) != 0) return 1;
    // The 3D sequences of the faces.
    Secuencias = std::make_unique<Secuencias3d>();
    Secuencias->SetLibrerias(LibreriasCaras.get());
    Secuencias->Lee(true);
    // The collection book.
    if (CreaColeccionario(raiz) != 0) return 1;
    // The mission's own sounds, loaded ahead.
    const NodoDatos* sonidos = raiz->GetHijo("SONIDOS_ESPECIFICOS_POR_MISION");
    for (int32_t i = 0; sonidos && i < sonidos->GetNumHijos(); ++i) {
        char texto[32] = {};
        if (const NodoDatos* s = sonidos->GetHijoIndice(i)) s->ValorCadena(texto, sizeof texto);
        if (texto[0] != '\0') PrecargaSonido(CodigoSonido(texto));
    }
    // The interface.
    const NodoDatos* interfaz = raiz->GetHijo("INTERFAZ");
    if (!interfaz) {
        Informa("Mission: %s%s has no INTERFAZ section\n", rutaCarpeta, Nombre);
        return 1;
    }
    if (Interfaz->Carga(interfaz) != 0) return 1;
    for (const char* parte : Interfaz->GetPartesOmitidas()) Omite(parte);
    // The lens outline, the parapet picture and the markers.
    ImagenContornoLupa = LibreriasInterfaz->BuscaImagen("CONTORNOLUPA");
    ImagenParapeto = LibreriasInterfaz->BuscaImagen("PARAPETO");
    if (Datos->PreparaMarcadores(LibreriasInterfaz.get()) != 0) return 1;
    // The footsteps loaded ahead and the drawing buffers (the trace line buffer belongs to the
    // trace overlays).
    PrecargaPasos();
    // The effects' random stream starts afresh with every mission, so that what its effects show
    // on a tick is the same in every run.
    ReiniciaAleatorioEfectos();
    if (DimensionaBuffers() != 0) return 1;
    if (!partes.HayTrazas()) Omite("TRAZAS");
    // The viewers' views start afresh.
    Visores->ReiniciaVistas();
    Cargada = 1;
    AjustaVolumenEfectos();
    return 0;
}

int32_t Mision::Carga(const char* carpeta, const char* nombre)
{
    PartesMision& partes = GetPartesMision();
    // A mission loaded before is freed, and the limits of its objects read anew.
    if (Cargada) Libera();
    Reinicia();
    PartesOmitidas.clear();
    CargaLimitesObjetos();
    // The load screen and the navigation pools.
    App().SetCursorVisible(false);
    if (g_PantallaCarga) g_PantallaCarga->Inicia(0, carpeta ? carpeta : "", nombre ? nombre : "");
    PoolsNavegacion = partes.CreaPoolsNavegacion();
    if (!PoolsNavegacion) Omite("NAVEGACION");
    // The mission file: the names stay inside the missions folder and fit their buffers.
    char rutaCarpeta[TAM_TEXTO_MISION] = {};
    FicheroDatos* fichero = nullptr;
    if (IsNombreAceptable(carpeta, MAX_TEXTO) && IsNombreAceptable(nombre, MAX_TEXTO)) {
        std::snprintf(Carpeta, sizeof Carpeta, "%s", carpeta);
        std::snprintf(Nombre, sizeof Nombre, "%s", nombre);
        fichero = LeeFicheroMision(rutaCarpeta);
    } else {
        Informa("Mission: the mission \"%s\" \"%s\" is refused\n", carpeta ? carpeta : "", nombre ? nombre : "");
    }
    if (g_PantallaCarga) g_PantallaCarga->ActualizaProgreso(0, 0, 100);
    // The dynamic libraries and the order dispatcher.
    LibreriasDinamicas.Inicia();
    CreaDespachador();

    const NodoDatos* raiz = fichero ? fichero->GetRaiz() : nullptr;
    if (!raiz) {
        // No mission file: what was made for it goes.
        if (PoolsNavegacion) partes.LiberaPoolsNavegacion();
        PoolsNavegacion = false;
        TomaMarcaSonidosAcciones();
    } else {
        // The mission's objects, its base file and its data.
        FicheroDatos* base = nullptr;
        if (CreaPartes() == 0) {
            EstadoCargado->valor = 1;
            char bas[TAM_TEXTO_MISION] = {};
            raiz->GetCadena("BAS", bas, sizeof bas, "");
            char rutaBase[TAM_TEXTO_MISION];
            if (bas[0] != '\0') {
                if (IsNombreAceptable(bas, MAX_TEXTO) && Une(rutaBase, rutaCarpeta, bas))
                    base = g_GestorFicherosDatos->Carga(rutaBase, Macros.get());
                else
                    Informa("Mission: the base file \"%s\" is refused\n", bas);
            }
            CargaDatos(raiz, base ? base->GetRaiz() : nullptr, rutaCarpeta);
        }
        // A load that failed frees what it made.
        if (!Cargada) Libera();
        if (base) g_GestorFicherosDatos->LiberaFichero(base);
    }
    if (fichero) g_GestorFicherosDatos->LiberaFichero(fichero);
    // The world marks the kinds its squad already carries, so that handling one of them opens no
    // manual page; then the profile's recorded kinds are marked in the new world.
    if (g_Mundo) g_Mundo->CalculaTiposBichoMarcados();
    if (Cargada) AplicaMarcasPerfil();
    if (Cargada) CreaLibro();
    // The load screen ends; a loaded mission loads its actions' sounds and sets the clock.
    if (g_PantallaCarga) {
        g_PantallaCarga->Termina();
        g_PantallaCarga->Funde();
    }
    if (Cargada) {
        PrecargaSonidosAcciones();
        InstalacionJuego::PublicaRelojMision(this);
    }
    App().SetCursorVisible(true);
    return Cargada ? 0 : 1;
}
