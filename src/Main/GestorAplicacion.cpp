#include "Main/GestorAplicacion.h"

#include <algorithm>
#include <cstdio>

#include "Main/ComandoAplicacion.h"
#include "Main/LentesCursor.h"
#include "Main/PantallaBriefing.h"
#include "Main/PantallaFinMision.h"
#include "Main/PantallaMenu.h"
#include "Main/PantallaMision.h"
#include "Main/PantallaOtras.h"
#include "platform/Plataforma.h"
#include "utils/GEDestinoVentana.h"
#include "utils/GEReservaChunk3k.h"

GestorAplicacion* g_GestorAplicacion = nullptr;

GEFuente* Fuente14 = nullptr;
GEFuente* Fuente26 = nullptr;
GEFuente* Fuente26B = nullptr;
GEFuente* Fuente8 = nullptr;
GEFuente* Fuente8Libreta = nullptr;
GEFuente* Fuente6 = nullptr;
GEFuente* Fuente12Color = nullptr;
GEFuente* Fuente19Color = nullptr;
GEFuente* FuenteChat = nullptr;

namespace {

// Screens are created in this order; a failure stops the creation of the rest.
constexpr int32_t kOrdenCreacion[NUM_TIPOS_PANTALLA] = {1, 2,  4,  5,  3,  6,  7,  15, 8, 16,
                                                        9, 10, 11, 13, 14, 12, 17, 18, 19};

constexpr float kTicksSinMision = 25.0f;
constexpr int32_t kFotogramasRecalculo = 25;
constexpr int32_t kFotogramasPrueba = 500;
constexpr int32_t kFotogramasPruebaDescartados = 50;
constexpr float kInversaFotogramasPrueba = 0.0022222223f;  // 1 / 450
constexpr float kRazonMinima = 1.0416666f;

// Files of the rolling demo's quick save and load.
constexpr const char* kPartidaRolling = "QLOADROL.SAV";
constexpr const char* kCopiaRolling = "QLOAD.ROL";
constexpr const char* kEstadoRolling = "ROLSTAT.DAT";
constexpr const char* kCarpetaCapturas = "OUTPUT\\CAPTURAS\\";

bool TieneTexto(const char* texto) { return texto && texto[0] != '\0'; }

template <class T>
std::unique_ptr<Pantalla> NuevaPantalla(GestorAplicacion& app)
{
    auto pantalla = std::make_unique<T>(app);
    if (pantalla->Inicializa() != 0) return nullptr;
    return pantalla;
}

std::unique_ptr<Pantalla> CreaPantallaJuego(int32_t tipo, GestorAplicacion& app)
{
    switch (tipo) {
    case PANTALLA_MISION: return NuevaPantalla<PantallaMision>(app);
    case PANTALLA_MISION_RED: return NuevaPantalla<PantallaMisionRed>(app);
    case PANTALLA_MENU_PRINCIPAL: return NuevaPantalla<PantallaMenuPrincipal>(app);
    case PANTALLA_MENU_JUEGO: return NuevaPantalla<PantallaMenuJuego>(app);
    case PANTALLA_MENU_JUEGO_RED: return NuevaPantalla<PantallaMenuJuegoRed>(app);
    case PANTALLA_PRUEBA: return NuevaPantalla<PantallaPrueba>(app);
    case PANTALLA_INVENTARIO: return NuevaPantalla<PantallaInventario>(app);
    case PANTALLA_INVENTARIO_RED: return NuevaPantalla<PantallaInventarioRed>(app);
    case PANTALLA_FIN_MISION: return NuevaPantalla<PantallaFinMision>(app);
    case PANTALLA_BRIEFING: return NuevaPantalla<PantallaBriefing>(app);
    case PANTALLA_BRIEFING_RED: return NuevaPantalla<PantallaBriefingRed>(app);
    case PANTALLA_TUTORIAL: return NuevaPantalla<PantallaTutorial>(app);
    case PANTALLA_PAUSA: return NuevaPantalla<PantallaPausa>(app);
    case PANTALLA_INTERLUDIO: return NuevaPantalla<PantallaInterludio>(app);
    case PANTALLA_VENTANAS_JUEGO: return NuevaPantalla<PantallaVentanasJuego>(app);
    case PANTALLA_VENTANAS_JUEGO_RED: return NuevaPantalla<PantallaVentanasJuegoRed>(app);
    case PANTALLA_AYUDA: return NuevaPantalla<PantallaAyuda>(app);
    case PANTALLA_OBJETO_ESPECIAL: return NuevaPantalla<PantallaObjetoEspecial>(app);
    case PANTALLA_COLECCIONARIO: return NuevaPantalla<PantallaColeccionario>(app);
    default: return nullptr;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The platform's clock
// ---------------------------------------------------------------------------------------------

int64_t RelojPlataforma::Contador() { return plataforma::Contador(); }
int64_t RelojPlataforma::Frecuencia() { return plataforma::FrecuenciaContador(); }

void RelojPlataforma::EsperaMs(float milisegundos)
{
    const int64_t frecuencia = Frecuencia();
    if (frecuencia <= 0 || !(milisegundos > 0.0f)) return;
    const int64_t fin = Contador() + static_cast<int64_t>(static_cast<double>(milisegundos) * frecuencia / 1000.0);
    // A clock that does not move (a driven clock nobody advances) must not hang the loop.
    int64_t ultimo = Contador();
    int32_t lecturasIguales = 0;
    while (ultimo < fin) {
        const int64_t ahora = Contador();
        if (ahora == ultimo) {
            if (++lecturasIguales > 1000000) return;
        } else {
            lecturasIguales = 0;
            ultimo = ahora;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Lifecycle
// ---------------------------------------------------------------------------------------------

GestorAplicacion::GestorAplicacion() = default;

GestorAplicacion::~GestorAplicacion() { Libera(); }

void GestorAplicacion::SetServicios(const ServiciosAplicacion& servicios) { servicios_ = servicios; }

void GestorAplicacion::SetFabricaPantallas(FabricaPantallas fabrica) { fabrica_ = std::move(fabrica); }

RelojAplicacion& GestorAplicacion::Reloj() const
{
    if (servicios_.reloj) return *servicios_.reloj;
    if (!relojPropio_) relojPropio_ = std::make_unique<RelojPlataforma>();
    return *relojPropio_;
}

int32_t GestorAplicacion::Parametro(const char* nombre, int32_t porDefecto) const
{
    return servicios_.parametros ? servicios_.parametros->GetEntero(nombre, porDefecto) : porDefecto;
}

void GestorAplicacion::Reinicia()
{
    for (bool& opcion : opciones_) opcion = false;
    opciones_[3] = Parametro("ACUBIERTO", 0) != 0;
    invulnerabilidadSecuencia_ = 0;
    cuentaPausa_ = false;
    contadorPausa_ = 0;
    interfazConsolas_ = false;
    siguienteRolling_ = 0;
    pintar_ = true;
    ratonEnVentana_ = false;
    ratonX_ = ratonY_ = 0;
    versionDatos_ = 0;
    valorReproduccion_ = 1;
    tipoActual_ = tipoAnterior_ = 0;
    duracionFotograma_ = 0;
    fps_ = 0.0f;
    // Milliseconds per count from the low 32 bits of the frequency; a clock that reports no
    // frequency is taken as counting milliseconds rather than dividing by zero.
    const uint32_t frecuencia = static_cast<uint32_t>(Reloj().Frecuencia());
    msPorCuenta_ = 1000.0f / static_cast<float>(frecuencia ? frecuencia : 1000u);
    contadorEstadisticas_ = contadorInicioFotograma_ = Reloj().Contador();
    tiempoVolcado_ = 0;
    entradaActiva_ = true;
    limiteFrecuencia_ = true;
    cursorVisible_ = true;
    cursorActual_ = 0;
    estadoCursor_ = 0;
    grabaRapidaRolling_ = cargaRapidaRolling_ = false;
    modoEspecial_ = false;
    estadoPrueba_ = PRUEBA_SIN_MEDIR;
    tipoCpu_ = 0;
    sumaPrueba_ = 0.0f;
    fotogramasPrueba_ = 0;
    fotogramaPintado_ = true;
    salto_ = SaltoAdaptativo{};
}

int32_t GestorAplicacion::Inicializa()
{
    if (inicializado_) LiberaTodo();
    Reinicia();
    GetReservaChunk3k();  // the blocks of the small sprites made at run time

    interfazConsolas_ = Parametro("INTERFAZ_CONSOLAS", 0) != 0;
    if (servicios_.opciones && servicios_.opciones->IsEspecial()) {
        modoEspecial_ = true;
        opciones_[2] = true;
    }
    versionDatos_ = Parametro("VERSION_DATOS", 0);
    CargaFuentes();
    CreaCursor();
    // The mission lists and the network game's own objects join here as their subsystems
    // arrive; none of them fails start-up, and neither do the lenses.
    lentes_ = std::make_unique<LentesCursor>();
    lentes_->Inicializa();

    int32_t resultado = 0;
    if (servicios_.mapeado) {
        resultado = servicios_.mapeado->Carga();
        mapeadoCargado_ = true;
    }
    for (int32_t i = 0; resultado == 0 && i < NUM_TIPOS_PANTALLA; ++i) {
        const int32_t tipo = kOrdenCreacion[i];
        pantallas_[tipo] = CreaPantalla(tipo);
        if (!pantallas_[tipo]) resultado = 1;
    }
    if (resultado != 0) {
        LiberaTodo();
        return resultado;
    }

    inicializado_ = true;
    if (servicios_.ventana) servicios_.ventana->SincronizaPosicionRaton();
    tipoCpu_ = servicios_.opciones ? servicios_.opciones->GetTipoCpu() : 0;
    if (tipoCpu_ != 0) {
        estadoPrueba_ = PRUEBA_HECHA;
        CambiaPantalla(PANTALLA_MENU_PRINCIPAL);
    } else {
        PideComandoVacio();
    }

    const int32_t sinPintar = Parametro("NUMEROMAXIMODERUNSINPINTAR", 24);
    const int32_t n = sinPintar < 2 ? 1 : sinPintar;
    salto_.razonMinima = std::max(1.0f + 1.0f / static_cast<float>(n), kRazonMinima);
    siguienteRolling_ = servicios_.opciones ? servicios_.opciones->GetRollingActual() : 0;
    return 0;
}

void GestorAplicacion::Libera()
{
    if (inicializado_) LiberaTodo();
}

void GestorAplicacion::LiberaTodo()
{
    for (auto& pantalla : pantallas_) pantalla.reset();
    mision_.reset();
    if (mapeadoCargado_ && servicios_.mapeado) servicios_.mapeado->Libera();
    mapeadoCargado_ = false;
    LiberaCursor();
    LiberaFuentes();
    pendiente_.reset();
    notificaciones_[0].clear();
    notificaciones_[1].clear();
    LiberaReservaChunk3k();
    inicializado_ = false;
}

std::unique_ptr<Pantalla> GestorAplicacion::CreaPantalla(int32_t tipo)
{
    return fabrica_ ? fabrica_(tipo, *this) : CreaPantallaJuego(tipo, *this);
}

void GestorAplicacion::CargaFuentes()
{
    FuentesAplicacion* fuentes = servicios_.fuentes;
    if (!fuentes) return;
    if (!fuentes->IsIdiomaOriental()) {
        Fuente14 = fuentes->Carga("DATA\\FONTS\\Font_14.fnm", false);
        Fuente26 = fuentes->Carga("DATA\\FONTS\\Font_26.fnm", false);
        Fuente26B = fuentes->Carga("DATA\\FONTS\\Font_26.fnm", false);
        Fuente8 = fuentes->Carga("DATA\\FONTS\\Font_8.fnm", false);
        Fuente8Libreta = fuentes->Carga("DATA\\FONTS\\Font_8_Libreta.fnm", false);
        Fuente6 = fuentes->Carga("DATA\\FONTS\\Font_6.fnm", false);
        Fuente12Color = fuentes->Carga("DATA\\FONTS\\Font_12_Color.fnc", false);
        Fuente19Color = fuentes->Carga("DATA\\FONTS\\Font_19_Color.fnc", false);
        FuenteChat = fuentes->Carga("DATA\\FONTS\\Font_chat.fnm", false);
        return;
    }
    // Double-byte languages share one large and one small (half-size) font between most slots.
    GEFuente* grande = fuentes->Carga("DATA\\FONTS\\FONT.BFT", false);
    GEFuente* pequena = fuentes->Carga("DATA\\FONTS\\FONT.BFT", true);
    Fuente14 = Fuente8Libreta = Fuente12Color = FuenteChat = pequena;
    Fuente26 = Fuente26B = Fuente19Color = grande;
    Fuente8 = fuentes->Carga("DATA\\FONTS\\Font_8.fnm", false);
    Fuente6 = fuentes->Carga("DATA\\FONTS\\Font_6.fnm", false);
}

void GestorAplicacion::LiberaFuentes()
{
    GEFuente** ranuras[] = {&Fuente14, &Fuente26,      &Fuente26B,     &Fuente8,   &Fuente8Libreta,
                            &Fuente6,  &Fuente12Color, &Fuente19Color, &FuenteChat};
    std::vector<GEFuente*> liberadas;
    for (GEFuente** ranura : ranuras) {
        GEFuente* fuente = *ranura;
        *ranura = nullptr;
        if (!fuente || std::find(liberadas.begin(), liberadas.end(), fuente) != liberadas.end()) continue;
        liberadas.push_back(fuente);
        if (servicios_.fuentes) servicios_.fuentes->Libera(fuente);
    }
}

// ---------------------------------------------------------------------------------------------
// Screens and screen changes
// ---------------------------------------------------------------------------------------------

Pantalla* GestorAplicacion::GetPantalla(int32_t tipo) const
{
    if (tipo < 1 || tipo > NUM_TIPOS_PANTALLA) return nullptr;
    return pantallas_[tipo].get();
}

Pantalla* GestorAplicacion::GetPantallaActual() const { return GetPantalla(tipoActual_); }

bool GestorAplicacion::IsPantallaFichero() const
{
    return tipoActual_ == PANTALLA_BRIEFING || tipoActual_ == PANTALLA_BRIEFING_RED;
}

bool GestorAplicacion::IsPartidaRed() const { return servicios_.red && servicios_.red->IsPartidaRed(); }

int32_t GestorAplicacion::GetModoRaton() const
{
    return servicios_.raton ? servicios_.raton->GetModo() : static_cast<int32_t>(RatonAplicacion::VIVO);
}

bool GestorAplicacion::RatonEnReproduccion() const { return GetModoRaton() == RatonAplicacion::REPRODUCCION; }

// There is no test that the kind differs: changing to the current kind leaves and enters it again.
// `Entra` already sees the previous kind, which is how the overlay screens find their way back.
void GestorAplicacion::CambiaPantalla(int32_t tipo)
{
    if (servicios_.ventana) servicios_.ventana->ReiniciaRaton();
    if (Pantalla* anterior = GetPantallaActual()) anterior->Sale();
    tipoAnterior_ = tipoActual_;
    tipoActual_ = tipo;
    if (Pantalla* nueva = GetPantallaActual()) nueva->Entra();
}

void GestorAplicacion::SeleccionaEnPantalla(const char* nombre)
{
    if (Pantalla* pantalla = GetPantallaActual()) pantalla->RecibeMensaje(nombre);
}

void GestorAplicacion::ConsultaPantalla(int32_t codigo)
{
    if (Pantalla* pantalla = GetPantallaActual()) pantalla->RecibeEvento(codigo);
}

void GestorAplicacion::CambiaPantallaFinMision(int32_t resultado, const char* texto)
{
    CambiaPantalla(PANTALLA_FIN_MISION);
    if (auto* fin = dynamic_cast<PantallaFinMision*>(GetPantalla(PANTALLA_FIN_MISION))) fin->Muestra(resultado, texto);
}

void GestorAplicacion::CambiaPantallaFinMisionPuntuacion(int32_t resultado, const char* texto, const int32_t valores[9])
{
    if (RatonAplicacion* raton = servicios_.raton) {
        if (raton->GetModo() == RatonAplicacion::REPRODUCCION)
            raton->TerminaReproduccion();
        else if (raton->GetModo() == RatonAplicacion::GRABACION)
            raton->TerminaGrabacion();
    }
    CambiaPantalla(PANTALLA_FIN_MISION);
    if (auto* fin = dynamic_cast<PantallaFinMision*>(GetPantalla(PANTALLA_FIN_MISION)))
        fin->MuestraConPuntuacion(resultado, texto, valores);
}

void GestorAplicacion::CambiaPantallaFichero(const char* fichero, int32_t tipoSiguiente, bool briefing)
{
    EntraEnPantallaFichero(IsPartidaRed(), fichero, tipoSiguiente, briefing);
}

void GestorAplicacion::EntraEnPantallaFichero(bool red, const char* fichero, int32_t tipoSiguiente, bool briefing)
{
    const int32_t tipo = red ? PANTALLA_BRIEFING_RED : PANTALLA_BRIEFING;
    if (auto* pantalla = dynamic_cast<PantallaBriefing*>(GetPantalla(tipo))) {
        pantalla->Carga(fichero);
        pantalla->SetTipoSiguiente(tipoSiguiente);
        pantalla->SetSoloBriefing(tipo == PANTALLA_BRIEFING && briefing);
    }
    CambiaPantalla(tipo);
}

// A tutorial whose order script does not load is not entered: it would have nothing to play.
bool GestorAplicacion::CambiaPantallaTutorial(const char* fichero)
{
    auto* tutorial = dynamic_cast<PantallaTutorial*>(GetPantalla(PANTALLA_TUTORIAL));
    if (!tutorial || tutorial->Carga(fichero) != 0) return false;
    CambiaPantalla(PANTALLA_TUTORIAL);
    return true;
}

bool GestorAplicacion::CambiaPantallaInterludio(const char* fichero, int32_t par0, int32_t par1)
{
    auto* interludio = dynamic_cast<PantallaInterludio*>(GetPantalla(PANTALLA_INTERLUDIO));
    if (!interludio || interludio->Carga(fichero, par0, par1) != 0) return false;
    CambiaPantalla(PANTALLA_INTERLUDIO);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Deferred requests
// ---------------------------------------------------------------------------------------------

// The pending command a request replaces is deleted without running. A command that is running
// is no longer in the slot (see `EjecutaComandoPendiente`), so a request made from inside it is
// kept for the next update instead of freeing the command under its own feet.
void GestorAplicacion::PideComando(std::unique_ptr<ComandoAplicacion> comando) { pendiente_ = std::move(comando); }

void GestorAplicacion::PideCambioPantalla(int32_t tipo)
{
    PideComando(std::make_unique<ComandoCambioPantalla>(*this, tipo));
}

void GestorAplicacion::PideCambioPantallaCinco()
{
    PideCambioPantalla(IsPartidaRed() ? PANTALLA_MENU_JUEGO_RED : PANTALLA_MENU_JUEGO);
}

void GestorAplicacion::PideCambioPantallaSiete()
{
    PideCambioPantalla(IsPartidaRed() ? PANTALLA_INVENTARIO_RED : PANTALLA_INVENTARIO);
}

void GestorAplicacion::PideCambioPantallaMenu()
{
    PideCambioPantalla(IsPartidaRed() ? PANTALLA_VENTANAS_JUEGO_RED : PANTALLA_VENTANAS_JUEGO);
}

void GestorAplicacion::PideCambioPantallaJuego()
{
    PideCambioPantalla(IsPartidaRed() ? PANTALLA_MISION_RED : PANTALLA_MISION);
}

void GestorAplicacion::PideCambioPantallaTexto(const char* texto)
{
    if (auto* objeto = dynamic_cast<PantallaObjetoEspecial*>(GetPantalla(PANTALLA_OBJETO_ESPECIAL)))
        objeto->SetFichero(texto);
    PideCambioPantalla(PANTALLA_OBJETO_ESPECIAL);
}

// A mission with a rolling demo of its own plays that demo instead, unless only its briefing is
// asked for.
void GestorAplicacion::PideIniciarMision(const char* carpeta, const char* fichero, bool soloBriefing)
{
    std::string rolling;
    if (servicios_.misiones && carpeta && fichero) rolling = servicios_.misiones->BuscaRolling(carpeta, fichero);
    if (rolling.empty() || soloBriefing) {
        PideComando(std::make_unique<ComandoIniciaMision>(*this, carpeta, fichero, soloBriefing ? 1 : 0));
        return;
    }
    PideComando(std::make_unique<ComandoReproduceRolling>(*this, rolling.c_str(), kCarpetaCapturas, 0, 1, 0, 0, 1));
}

void GestorAplicacion::PideIniciarMisionRed(const char* carpeta, const char* fichero)
{
    PideComando(std::make_unique<ComandoIniciaMisionRed>(*this, carpeta, fichero));
}

void GestorAplicacion::PideGrabarRolling(const char* carpeta, const char* fichero, const char* ruta,
                                         uint8_t modoTerminal, uint8_t traza)
{
    PideComando(std::make_unique<ComandoGrabaRolling>(*this, carpeta, fichero, ruta, modoTerminal, traza));
}

void GestorAplicacion::PideRolling(const char* fichero, const char* carpetaCapturas, uint8_t modoTerminal,
                                   uint8_t cursorVisible, uint8_t traza, uint8_t lecturaDirecta, uint8_t reproduccion)
{
    PideComando(std::make_unique<ComandoReproduceRolling>(*this, fichero, carpetaCapturas, modoTerminal, cursorVisible,
                                                          traza, lecturaDirecta, reproduccion));
}

void GestorAplicacion::PidePantallaConFichero(const char* fichero, int32_t tipoSiguiente)
{
    PideComando(std::make_unique<ComandoPantallaBriefing>(*this, fichero, tipoSiguiente));
}

void GestorAplicacion::PideFinMision(int32_t resultado, const char* texto)
{
    PideComando(std::make_unique<ComandoFinMision>(*this, resultado, texto));
}

void GestorAplicacion::PideFinMisionPuntuacion(int32_t resultado, const char* texto, const int32_t valores[9])
{
    PideComando(std::make_unique<ComandoFinMisionPuntuacion>(*this, resultado, texto, valores));
}

void GestorAplicacion::PideInterludio(const char* fichero, int32_t par0, int32_t par1)
{
    PideComando(std::make_unique<ComandoInterludio>(*this, fichero, par0, par1));
}

void GestorAplicacion::PideCargarPartida(const char* fichero)
{
    if (IsPartidaRed())
        PideComando(std::make_unique<ComandoCargaPartidaRed>(*this));
    else
        PideComando(std::make_unique<ComandoCargaPartida>(*this, fichero));
}

void GestorAplicacion::PideGrabarPartida(const char* fichero)
{
    if (IsPartidaRed())
        PideComando(std::make_unique<ComandoGrabaPartidaRed>(*this));
    else
        PideComando(std::make_unique<ComandoGrabaPartida>(*this, fichero));
}

// A network game cannot stop for one player: it raises the network game's pause request instead.
void GestorAplicacion::PidePantallaPausa()
{
    if (IsPartidaRed())
        servicios_.red->PidePausa();
    else
        PideComando(std::make_unique<ComandoPausa>(*this));
}

// The trace flag is a byte of the command; any non-zero value turns the trace on.
void GestorAplicacion::PideComandoTresTextos(const char* carpeta, const char* fichero, const char* ruta,
                                             int32_t modoTerminal, int32_t traza)
{
    PideGrabarRolling(carpeta, fichero, ruta, static_cast<uint8_t>(modoTerminal), traza != 0 ? 1 : 0);
}

void GestorAplicacion::PideComandoVacio() { PideComando(std::make_unique<ComandoPruebaRendimiento>(*this)); }

void GestorAplicacion::EjecutaComandoPendiente()
{
    if (!pendiente_) return;
    if (estadoPrueba_ == PRUEBA_TERMINADA) estadoPrueba_ = PRUEBA_HECHA;
    std::unique_ptr<ComandoAplicacion> comando = std::move(pendiente_);
    comando->Ejecuta();
}

// ---------------------------------------------------------------------------------------------
// The frame
// ---------------------------------------------------------------------------------------------

float GestorAplicacion::GetTicksPorSegundo() const
{
    const float ticks = mision_ ? mision_->GetTicksPorSegundo() : kTicksSinMision;
    return ticks > 0.0f ? ticks : kTicksSinMision;
}

float GestorAplicacion::GetMsUltimoFotograma() const
{
    const int64_t frecuencia = Reloj().Frecuencia();
    if (frecuencia <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(duracionFotograma_) * 1000.0 / static_cast<double>(frecuencia));
}

// Frames are skipped only while a mission is played on the mission screen with its main viewer at
// normal speed, and only when the options ask for it.
void GestorAplicacion::DecideSaltoAdaptativo()
{
    const bool antes = salto_.activo;
    salto_.activo = tipoActual_ == PANTALLA_MISION && !IsPruebaActiva() && mision_ && servicios_.opciones &&
                    servicios_.opciones->IsFrameadoAdaptativo() && mision_->IsVisorNormal();
    if (salto_.activo && !antes) {
        const float ticks = GetTicksPorSegundo();
        salto_.fotogramas = 0;
        salto_.pintadasSostenibles = salto_.razon = salto_.siguienteSalto = ticks;
    }
}

void GestorAplicacion::Actualiza()
{
    DecideSaltoAdaptativo();
    EjecutaComandoPendiente();

    if (Pantalla* pantalla = GetPantallaActual()) pantalla->Actualiza();
    // The screen's update may itself have changed the screen (closing a game, for one).
    if (Pantalla* pantalla = GetPantallaActual()) CambiaCursor(pantalla->GetCursor());

    ActualizaRolling();

    if (cursorVisible_ && destino_ && servicios_.cursores && servicios_.cursores->IsAnimacionCambiada(cursorActual_))
        destino_->SetImagen(servicios_.cursores->GetImagen(cursorActual_));

    if (servicios_.ventana) servicios_.ventana->SincronizaPosicionRaton();
    if (servicios_.pintura) servicios_.pintura->CuentaMensajeEstado();
}

void GestorAplicacion::ActualizaRolling()
{
    if (grabaRapidaRolling_) {
        GrabaRapidaRolling(kPartidaRolling, kCopiaRolling, kEstadoRolling);
        grabaRapidaRolling_ = false;
    }
    if (cargaRapidaRolling_) {
        CargaRolling(kPartidaRolling, kCopiaRolling, kEstadoRolling);
        cargaRapidaRolling_ = false;
    }

    // After a while without input the front end plays the next demo of the options' list.
    RatonAplicacion* raton = servicios_.raton;
    OpcionesAplicacion* opciones = servicios_.opciones;
    if (!raton || !opciones || raton->GetModo() != RatonAplicacion::VIVO) return;
    if (raton->GetFramesSinEntrada() < Parametro("TIMERLANZARROLLINGDEMO", INT32_MAX)) return;
    const std::vector<EntradaListaRolling>& lista = opciones->GetListaRolling();
    if (lista.empty()) return;
    if (siguienteRolling_ < 0 || siguienteRolling_ >= static_cast<int32_t>(lista.size())) siguienteRolling_ = 0;
    const EntradaListaRolling entrada = lista[static_cast<size_t>(siguienteRolling_)];
    siguienteRolling_ = (siguienteRolling_ + 1) % static_cast<int32_t>(lista.size());
    ReproduceRolling(entrada.fichero.c_str(), kCarpetaCapturas, entrada.modoTerminal, entrada.cursor != 0, false, false,
                     1);
}

// During fast playback only one frame in 25 is drawn; the counter is shared with the input player.
bool GestorAplicacion::PuedePintarReproduccion()
{
    RatonAplicacion* raton = servicios_.raton;
    if (!raton || raton->GetModo() != RatonAplicacion::REPRODUCCION) return true;
    bool puede = true;
    int32_t& contador = raton->Contador25();
    if (raton->IsReproduccionRapida()) {
        puede = contador == 25;
        if (puede) contador = 0;
    }
    ++contador;
    return puede;
}

void GestorAplicacion::Pinta(GELienzo& lienzo)
{
    RelojAplicacion& reloj = Reloj();
    if (Pantalla* pantalla = GetPantallaActual()) {
        const bool puedePintar = PuedePintarReproduccion();
        fotogramaPintado_ = true;
        bool saltado = false;
        if (salto_.activo && salto_.razon < GetTicksPorSegundo()) {
            ++salto_.fotogramas;
            if (salto_.fotogramas == static_cast<int32_t>(salto_.siguienteSalto)) {
                salto_.siguienteSalto += salto_.razon;
                fotogramaPintado_ = false;
                saltado = true;
            }
        }
        if (!saltado) {
            const int64_t inicio = reloj.Contador();
            if (puedePintar && pintar_) pantalla->Pinta(lienzo);
            const int64_t cuentas = reloj.Contador() - inicio;
            salto_.msPintadoActual = static_cast<float>(cuentas + tiempoVolcado_) * msPorCuenta_;
            salto_.msPintadoMedio = salto_.msPintadoMedio == 0.0f
                                        ? salto_.msPintadoActual
                                        : (salto_.msPintadoMedio + salto_.msPintadoActual) * 0.5f;
        }
    } else if (servicios_.pintura && servicios_.ventana) {
        int32_t ancho = 0, alto = 0;
        servicios_.ventana->GetModoVideo(ancho, alto);
        servicios_.pintura->RellenaNegro(lienzo, ancho, alto);
    }

    if (PinturaAplicacion* pintura = servicios_.pintura) {
        const char* mensaje = pintura->GetMensajeEstado();
        if (!RatonEnReproduccion() && servicios_.opciones && servicios_.opciones->IsMensajeMomentaneo() &&
            TieneTexto(mensaje)) {
            int32_t ancho = 0, alto = 0;
            if (servicios_.ventana) servicios_.ventana->GetModoVideo(ancho, alto);
            pintura->PintaTexto(lienzo, 10, alto - 40, mensaje);
        }
        if (RatonEnReproduccion()) pintura->PintaReproductor(lienzo);
    }

    if (++salto_.contadorRecalculo >= kFotogramasRecalculo) {
        salto_.contadorRecalculo = 0;
        RecalculaSalto();
    }
    // The cursor goes on top of the finished frame, which also forgets the background it had
    // saved: the back buffer under it was drawn anew.
    if (destino_ && !IsPruebaActiva() && cursorVisible_ && fotogramaPintado_) destino_->Vuelca();
    LimitaFrecuencia();
    MideTiempos();
}

// How many frames a second fit, from the average update and draw times; one frame in `razon` is
// skipped so that the updates keep the tick rate. The minimum ratio bounds how many frames in a
// row may go undrawn.
void GestorAplicacion::RecalculaSalto()
{
    if (salto_.activo) {
        const float u = std::max(salto_.msActualizaMedio, 1.0f);
        const float d = std::max(salto_.msPintadoMedio, 1.0f);
        const float r = GetTicksPorSegundo();
        salto_.pintadasSostenibles = ((1000.0f / r) * r - u * r) / d;
        if (r - salto_.pintadasSostenibles >= 1.0f)
            salto_.razon = std::max(r / (r - salto_.pintadasSostenibles), salto_.razonMinima);
        else
            salto_.razon = r;
        salto_.fotogramas = 0;
        salto_.siguienteSalto = salto_.razon;
    }
    salto_.recalculado = true;
}

void GestorAplicacion::MideTiempos()
{
    const int64_t ahora = Reloj().Contador();
    duracionFotograma_ = static_cast<uint64_t>(ahora - contadorEstadisticas_);
    const float cuentasPorSegundo = 1000.0f / msPorCuenta_;
    if (salto_.activo) {
        if (fotogramaPintado_) {
            float msActualiza = static_cast<float>(duracionFotograma_) * msPorCuenta_ - salto_.msPintadoActual;
            if (!(msActualiza > 0.0f)) msActualiza = 0.0f;
            salto_.msActualizaMedio =
                salto_.msActualizaMedio == 0.0f ? msActualiza : (salto_.msActualizaMedio + msActualiza) * 0.5f;
        }
        if (!salto_.recalculado) {
            ++salto_.fotogramasEstadisticas;
            salto_.sumaEstadisticas += static_cast<float>(static_cast<uint32_t>(duracionFotograma_));
        } else {
            if (salto_.fotogramasEstadisticas > 0 && salto_.sumaEstadisticas > 0.0f)
                fps_ =
                    cuentasPorSegundo / (salto_.sumaEstadisticas / static_cast<float>(salto_.fotogramasEstadisticas));
            salto_.fotogramasEstadisticas = 1;
            salto_.sumaEstadisticas = static_cast<float>(duracionFotograma_);
        }
        contadorEstadisticas_ = ahora;
        salto_.recalculado = false;
        return;
    }
    contadorEstadisticas_ = ahora;
    if (duracionFotograma_ > 0) fps_ = cuentasPorSegundo / static_cast<float>(duracionFotograma_);
}

// Keeps frames from running faster than the tick rate, by a busy wait at the end of the draw;
// while the performance test runs, it also measures the test's frames.
void GestorAplicacion::LimitaFrecuencia()
{
    RelojAplicacion& reloj = Reloj();
    const float ticks = GetTicksPorSegundo();
    const float msPorTick = 1000.0f / ticks;

    if (salto_.activo) {
        if (!fotogramaPintado_ || salto_.razon < ticks) return;
    } else if (RatonAplicacion* raton = servicios_.raton;
               raton && raton->GetModo() == RatonAplicacion::REPRODUCCION && raton->IsReproduccionRapida()) {
        int32_t& contador = raton->Contador25();
        const bool toca = contador == 25;
        if (toca) contador = 0;
        ++contador;
        if (!toca) return;
    }

    const float transcurrido = static_cast<float>(reloj.Contador() - contadorInicioFotograma_) * msPorCuenta_;
    if (!salto_.activo && estadoPrueba_ == PRUEBA_EN_CURSO) MideFotogramaPrueba(transcurrido);
    if (limiteFrecuencia_ && transcurrido < msPorTick) reloj.EsperaMs(msPorTick - transcurrido);
    contadorInicioFotograma_ = reloj.Contador();
}

// The first frames are left out while the test mission settles; the average of the rest picks the
// processor tier and the detail level, written to the options.
void GestorAplicacion::MideFotogramaPrueba(float transcurridoMs)
{
    if (fotogramasPrueba_ > kFotogramasPruebaDescartados) sumaPrueba_ += transcurridoMs;
    if (++fotogramasPrueba_ < kFotogramasPrueba) return;
    const float media = sumaPrueba_ * kInversaFotogramasPrueba;
    estadoPrueba_ = PRUEBA_TERMINADA;
    int32_t nivel;
    if (media < 39.0f) {
        tipoCpu_ = 3;
        nivel = 2;
    } else if (media < 49.0f) {
        tipoCpu_ = 2;
        nivel = 1;
    } else {
        tipoCpu_ = 1;
        nivel = 0;
    }
    if (OpcionesAplicacion* opciones = servicios_.opciones) {
        opciones->SetNivelCalidad(nivel);
        opciones->SetTipoCpu(tipoCpu_);
        opciones->Graba();
    }
    PideCambioPantalla(PANTALLA_MENU_PRINCIPAL);
}

// ---------------------------------------------------------------------------------------------
// Missions and games
// ---------------------------------------------------------------------------------------------

void GestorAplicacion::DescartaMision() { mision_.reset(); }

// The notifications of the mission being replaced carry over to the new one.
void GestorAplicacion::GuardaNotificaciones()
{
    for (int32_t lista = 0; lista < 2; ++lista) {
        notificaciones_[lista].clear();
        if (mision_) notificaciones_[lista] = mision_->GetNotificaciones(lista);
    }
}

void GestorAplicacion::RestauraNotificaciones()
{
    for (int32_t lista = 0; lista < 2; ++lista) {
        if (mision_)
            for (const Notificacion& notificacion : notificaciones_[lista])
                mision_->AnadeNotificacion(lista, notificacion);
        notificaciones_[lista].clear();
    }
}

bool GestorAplicacion::IniciaMision(const char* carpeta, const char* fichero, bool red, bool reinicio, bool briefing)
{
    GuardaNotificaciones();
    invulnerabilidadSecuencia_ = 0;
    SetEntradaActiva(false);
    DescartaMision();
    if (servicios_.misiones && carpeta && fichero) mision_ = servicios_.misiones->Carga(carpeta, fichero);

    bool iniciada = mision_ != nullptr;
    if (!iniciada) {
        // A performance test whose mission cannot be played ends here, before the front end is
        // entered: sounds may start there (its music among them).
        if (estadoPrueba_ == PRUEBA_EN_CURSO) estadoPrueba_ = PRUEBA_HECHA;
        CambiaPantalla(PANTALLA_MENU_PRINCIPAL);
    } else {
        const int32_t tipoJuego = red ? PANTALLA_MISION_RED : PANTALLA_MISION;
        if (Pantalla* juego = GetPantalla(tipoJuego)) {
            if (red && reinicio)
                juego->PreparaMisionReiniciada();
            else
                juego->PreparaMision();
        }
        if (briefing) {
            // The briefing alone, then the front end opens at the missions window.
            const char* ficheroBriefing = mision_->GetFicheroBriefing();
            if (TieneTexto(ficheroBriefing)) {
                const std::string nombre = ficheroBriefing;
                EntraEnPantallaFichero(red, nombre.c_str(), PANTALLA_MENU_PRINCIPAL, true);
                if (Pantalla* menu = GetPantalla(PANTALLA_MENU_PRINCIPAL)) menu->AbreMisiones();
            } else {
                DescartaMision();
                iniciada = false;
                CambiaPantalla(PANTALLA_MENU_PRINCIPAL);
            }
        } else {
            bool entrada = false;
            const char* texto = mision_->GetTextoBriefing();
            if (TieneTexto(texto)) {
                const std::string nombre = texto;
                EntraEnPantallaFichero(red, nombre.c_str(), tipoJuego, false);
                entrada = true;
            }
            const char* tutorial = mision_ ? mision_->GetFicheroTutorial() : nullptr;
            if (TieneTexto(tutorial)) {
                const std::string nombre = tutorial;
                entrada = CambiaPantallaTutorial(nombre.c_str()) || entrada;
            }
            if (!entrada) CambiaPantalla(tipoJuego);
        }
    }
    RestauraNotificaciones();
    // Input comes back on whatever happened, or the program would no longer answer.
    SetEntradaActiva(true);
    return iniciada;
}

bool GestorAplicacion::CargaPartidaFichero(const char* fichero)
{
    GuardaNotificaciones();
    invulnerabilidadSecuencia_ = 0;
    SetEntradaActiva(false);
    DescartaMision();
    if (servicios_.misiones && fichero) mision_ = servicios_.misiones->CargaPartida(fichero);

    const bool cargada = mision_ != nullptr;
    if (!cargada) {
        CambiaPantalla(PANTALLA_MENU_PRINCIPAL);
    } else {
        const int32_t tipoJuego = IsPartidaRed() ? PANTALLA_MISION_RED : PANTALLA_MISION;
        if (Pantalla* juego = GetPantalla(tipoJuego)) juego->PreparaPartidaCargada();
        CambiaPantalla(tipoJuego);
    }
    RestauraNotificaciones();
    SetEntradaActiva(true);
    return cargada;
}

// Answers whether the game was saved: a save without a running mission, or one that failed,
// is not reported as done.
bool GestorAplicacion::GrabaPartidaFichero(const char* fichero)
{
    if (servicios_.sonido) servicios_.sonido->PausaTodo();
    SetEntradaActiva(false);
    const bool grabada = mision_ && fichero && mision_->GrabaPartida(fichero);
    if (servicios_.sonido) servicios_.sonido->ReanudaTodo();
    SetEntradaActiva(true);
    return grabada;
}

void GestorAplicacion::CierraPartida()
{
    DescartaMision();
    if (servicios_.sonido) servicios_.sonido->ParaMusica();
    CambiaPantalla(PANTALLA_MENU_PRINCIPAL);
}

void GestorAplicacion::PasaAPantallaCompleta()
{
    VentanaAplicacion* ventana = servicios_.ventana;
    if (!ventana || !servicios_.opciones || servicios_.opciones->IsRollingEnVentana()) return;
    if (ventana->IsPantallaCompleta()) return;
    OlvidaFondoCursor();
    ventana->SetPantallaCompleta(true);
}

// Recording needs the input-event manager; without it nothing starts. An existing recording is
// overwritten only when the developer says so, and nothing is recorded when the mission did not
// start.
bool GestorAplicacion::GrabaRolling(const char* carpeta, const char* fichero, const char* ruta, uint8_t modoTerminal,
                                    bool traza)
{
    RatonAplicacion* raton = servicios_.raton;
    if (!raton || !ruta) return false;
    if (plataforma::Atributos(ruta) != plataforma::ATR_NO_EXISTE) {
        SetPantallaCompleta(false);
        if (plataforma::MuestraMensaje(" \xBF El fichero ya existe sobreescribirlo ?", ruta, plataforma::MB_YESNO) !=
            plataforma::IDYES)
            return false;
    }
    SetPantallaCompleta(false);
    if (!IniciaMision(carpeta, fichero, false, false, false)) return false;
    raton->IniciaGrabacion(carpeta, fichero, ruta, Parametro("SCROLLENMARGENES", 0), modoTerminal, traza);
    if (mision_) mision_->SetTerminalModo(modoTerminal);
    return true;
}

bool GestorAplicacion::ReproduceRolling(const char* fichero, const char* carpetaCapturas, uint8_t modoTerminal,
                                        bool cursorVisible, bool traza, bool lecturaDirecta, uint8_t reproduccion)
{
    RatonAplicacion* raton = servicios_.raton;
    if (!raton || !fichero) return false;
    CabeceraRolling cabecera;
    if (raton->IniciaReproduccion(fichero, carpetaCapturas, traza, lecturaDirecta, cabecera) == 1) return false;
    valorReproduccion_ = reproduccion;
    PasaAPantallaCompleta();
    if (Pantalla* pantalla = GetPantallaActual()) pantalla->PreparaReproduccion();
    IniciaMision(cabecera.carpetaMision.c_str(), cabecera.ficheroMision.c_str(), false, false, false);
    if (!mision_) {
        raton->TerminaReproduccion();
        return false;
    }
    if (servicios_.misiones)
        servicios_.misiones->SetMisionSesion(cabecera.carpetaMision.c_str(), cabecera.ficheroMision.c_str());
    mision_->SetTerminalVisible(cabecera.terminalVisible);
    mision_->SetTerminalModo(modoTerminal);
    mision_->SetMarcoVisorActivo(cursorVisible);
    SetCursorVisible(cursorVisible);
    mision_->SetFlagVisores(cabecera.visores);
    if (servicios_.opciones && servicios_.opciones->IsInfoVueltaEnRolling())
        mision_->AnadeNotificacion(0, Notificacion{});
    return true;
}

bool GestorAplicacion::CargaRolling(const char* partida, const char* copia, const char* estado)
{
    RatonAplicacion* raton = servicios_.raton;
    if (!raton) return false;
    CabeceraRolling cabecera;
    if (raton->ReanudaGrabacion(copia, estado, cabecera) == 1) return false;
    PasaAPantallaCompleta();
    CargaPartidaFichero(partida);
    if (!mision_) return false;
    mision_->SetTerminalVisible(cabecera.terminalVisible);
    mision_->SetFlagVisores(cabecera.visores);
    return true;
}

void GestorAplicacion::GrabaRapidaRolling(const char* partida, const char* copia, const char* estado)
{
    if (servicios_.sonido) servicios_.sonido->PausaTodo();
    SetEntradaActiva(false);
    if (mision_) mision_->GrabaPartida(partida);
    if (servicios_.sonido) servicios_.sonido->ReanudaTodo();
    SetEntradaActiva(true);
    if (mision_ && servicios_.raton) servicios_.raton->GuardaEstadoGrabacion(copia, estado, mision_->GetFlagVisores());
}

// The test mission runs and draws unseen for 500 frames. When it cannot be played the test ends
// at once as failed: no processor tier is written, and the program goes on to the main screen.
void GestorAplicacion::IniciaPruebaRendimiento()
{
    estadoPrueba_ = PRUEBA_EN_CURSO;
    sumaPrueba_ = 0.0f;
    fotogramasPrueba_ = 0;
    tipoCpu_ = 0;
    if (!IniciaMision("IS", "IS", false, false, false)) estadoPrueba_ = PRUEBA_HECHA;
}

// ---------------------------------------------------------------------------------------------
// Input
// ---------------------------------------------------------------------------------------------

uint8_t GestorAplicacion::ProcesaEvento(const EventoInput& evento)
{
    if (evento.tipo == EVT_RATON_MOVIDO) {
        ratonEnVentana_ = true;
        ratonX_ = evento.param1;
        ratonY_ = evento.param2;
        if (cursorVisible_) MuestraCursor(true);
    }
    if (RatonAplicacion* raton = servicios_.raton; raton && raton->IsTrazaActiva()) {
        char linea[5000];
        if (evento.tipo & EVT_GRUPO_RATON)
            std::snprintf(linea, sizeof linea, "Mouse %d (%d %d)\r\n", evento.tipo, evento.param1, evento.param2);
        else
            std::snprintf(linea, sizeof linea, "KeyBoard (%d %s)\r\n", evento.param1,
                          (evento.param2 & 0xFF) != 0 ? "REP" : "");
        raton->EscribeTraza(linea);
    }
    if (IsPruebaActiva() || !entradaActiva_) return 0;
    Pantalla* pantalla = GetPantallaActual();
    return pantalla ? pantalla->ProcesaEvento(evento) : 0;
}

void GestorAplicacion::SaleRaton()
{
    ratonEnVentana_ = false;
    MuestraCursor(false);
    if (!entradaActiva_) return;
    if (Pantalla* pantalla = GetPantallaActual()) pantalla->SaleRaton();
}

void GestorAplicacion::PierdeCaptura()
{
    if (!entradaActiva_) return;
    if (Pantalla* pantalla = GetPantallaActual()) pantalla->PierdeCaptura();
}

void GestorAplicacion::IniciaFotogramaEntrada()
{
    if (servicios_.mapeado && mapeadoCargado_) servicios_.mapeado->IniciaFotograma();
}

void GestorAplicacion::SetEntradaActiva(bool activa)
{
    entradaActiva_ = activa;
    if (servicios_.ventana) servicios_.ventana->PermiteCierre(activa);
}

void GestorAplicacion::CapturaRaton()
{
    if (servicios_.ventana) servicios_.ventana->CapturaRaton();
}

void GestorAplicacion::LiberaCapturaRaton()
{
    if (servicios_.ventana) servicios_.ventana->LiberaCapturaRaton();
}

// ---------------------------------------------------------------------------------------------
// Cursor and display
// ---------------------------------------------------------------------------------------------

// The saved screen under the cursor is forgotten before any change of display mode, so that no
// stale background is ever put back.
void GestorAplicacion::SetPantallaCompleta(bool completa)
{
    VentanaAplicacion* ventana = servicios_.ventana;
    if (!ventana || ventana->IsPantallaCompleta() == completa) return;
    OlvidaFondoCursor();
    ventana->SetPantallaCompleta(completa);
}

void GestorAplicacion::AlternaPantallaCompleta()
{
    if (servicios_.ventana) SetPantallaCompleta(!servicios_.ventana->IsPantallaCompleta());
}

void GestorAplicacion::CambiaModoVideo(int32_t ancho, int32_t alto)
{
    OlvidaFondoCursor();
    if (mision_) mision_->CambiaModoVideo(ancho, alto);
}

void GestorAplicacion::CambiaResolucion(ResolucionEntrada resolucion)
{
    VentanaAplicacion* ventana = servicios_.ventana;
    if (!ventana) return;
    if (resolucion == ResolucionEntrada::Diseno) {
        ventana->CambiaTamanoVentana(ANCHO_DISENO, ALTO_DISENO);
    } else if (resolucion == ResolucionEntrada::Opciones && servicios_.opciones) {
        int32_t ancho = 0, alto = 0;
        servicios_.opciones->GetModoPantalla(ancho, alto);
        if (ancho > 0 && alto > 0) ventana->CambiaTamanoVentana(ancho, alto);
    }
}

bool GestorAplicacion::GetOpcionesPantalla(OpcionesPantalla& registro) const
{
    registro.ancho = registro.alto = 0;
    if (servicios_.ventana) servicios_.ventana->GetModoVideo(registro.ancho, registro.alto);
    for (int i = 0; i < 5; ++i) registro.opciones[i] = opciones_[i] ? 1 : 0;
    return true;
}

void GestorAplicacion::SetOpcionesPantalla(const OpcionesPantalla& registro)
{
    if (servicios_.ventana) servicios_.ventana->CambiaTamanoVentana(registro.ancho, registro.alto);
    for (int i = 0; i < 5; ++i) opciones_[i] = registro.opciones[i] != 0;
}

// ---------------------------------------------------------------------------------------------
// Developer switches and small queries
// ---------------------------------------------------------------------------------------------

bool GestorAplicacion::GetOpcion(int32_t numero) const { return numero >= 1 && numero <= 5 && opciones_[numero - 1]; }

void GestorAplicacion::SetOpcion(int32_t numero, bool activa)
{
    if (numero >= 1 && numero <= 5) opciones_[numero - 1] = activa;
}

// In a network game every player must agree, so the network game makes the change.
void GestorAplicacion::AlternaOpcion1()
{
    if (IsPartidaRed())
        servicios_.red->PideOpcion(2);
    else
        opciones_[2] = !opciones_[2];
}

void GestorAplicacion::AlternaOpcion2()
{
    if (IsPartidaRed())
        servicios_.red->PideOpcion(3);
    else
        opciones_[4] = !opciones_[4];
}

bool GestorAplicacion::DescuentaPausa()
{
    if (!cuentaPausa_) return true;
    if (contadorPausa_ == 0) return false;
    --contadorPausa_;
    return true;
}

void GestorAplicacion::RecargaMapeado()
{
    MapeadoAplicacion* mapeado = servicios_.mapeado;
    if (!mapeado) return;
    if (mapeadoCargado_) mapeado->Libera();
    mapeado->Carga();
    mapeadoCargado_ = true;
}

void GestorAplicacion::PideRestartRed()
{
    if (IsPartidaRed()) servicios_.red->PideRestart();
}

void GestorAplicacion::PidePausaRed()
{
    if (IsPartidaRed()) servicios_.red->PidePausa();
}

bool GestorAplicacion::IsListoRed() const { return IsPartidaRed() ? servicios_.red->IsListo() : true; }

const char* GestorAplicacion::GetTextoVersion() { return "\t900 [v1.0] Sep  7 2001 02:14:28 "; }
