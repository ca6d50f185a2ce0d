#include "frontend/Menus/V_MenuMisiones.h"

#include <cctype>
#include <cstdio>
#include <new>

#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Juego/Intendencia/EstadisticasMision.h"
#include "Juego/Mision/Dificultades.h"
#include "Juego/Mision/ListaMisiones.h"
#include "Juego/Mision/Perfiles.h"
#include "data/SesionJugador.h"
#include "data/TablaTextos.h"
#include "frontend/Menus/PantallaFrontal.h"
#include "frontend/Menus/V_MenuPantallaLista.h"
#include "utils/FuenteVentana.h"
#include "utils/LineaEdicion.h"
#include "utils/V_Barra.h"
#include "utils/V_Boton.h"
#include "utils/V_Lista.h"
#include "utils/V_VentanaConfirmacion.h"

namespace {

constexpr uint32_t kModoSeleccionadoMisiones = 17, kModoNormalMisiones = 1, kModoSolidoMisiones = 1;
constexpr int32_t kOpacidadTotalMisiones = 32;
constexpr size_t kTamFilaMisiones = 600;
constexpr uint32_t kBlancoMisiones = 0xFFFF;
// Buttons: their images and places from the design origin, in the order of `BotonMisiones`; the
// difficulty buttons' images are given by the chosen difficulty.
constexpr const char* kImagenesBotonMisiones[3] = {"Start2", "Savedgames2", "Condec"};
constexpr int32_t kSitiosMisiones[V_MenuMisiones::NUM_BOTONES][2] = {{244, 440}, {60, 311}, {494, 451},
                                                                     {31, 381},  {31, 406}, {31, 431}};
constexpr const char* kDificultadNormalMisiones[3] = {"BotonFacil", "BotonNormal", "BotonDificil"};
constexpr const char* kDificultadLitMisiones[3] = {"BotonFacil2", "BotonNormal2", "BotonDificil2"};
// The list, the code entry and the scroll bar.
constexpr GERect kListaMisiones{20, 92, 560, 210}, kClaveMisiones{471, 312, 100, 50};
constexpr int32_t kBarraXMisiones = 583, kBarraYMisiones = 103;
// The scroll bar's arrows, drawn on the background.
constexpr int32_t kFlechasX0Misiones = 592, kFlechasX1Misiones = 609, kArribaY0Misiones = 91, kArribaY1Misiones = 108,
                  kAbajoY0Misiones = 276, kAbajoY1Misiones = 293;
// The area of the recorded score, over the decorations button.
constexpr int32_t kPuntuacionX0Misiones = 432, kPuntuacionX1Misiones = 615, kPuntuacionY0Misiones = 407,
                  kPuntuacionY1Misiones = 454;
// The profile's name, cut to its width; its rank's name and picture.
constexpr int32_t kNombreXMisiones = 252, kNombreYMisiones = 393, kAnchoNombreMisiones = 180;
constexpr int32_t kRangoXMisiones = 438, kRangoYMisiones = 393, kImagenRangoXMisiones = 437,
                  kImagenRangoYMisiones = 401, kRangoMaxMisiones = 10;
// The input device's menu commands.
constexpr int32_t kMandoVuelveMisiones = 0, kMandoEmpiezaMisiones = 1, kMandoArribaMisiones = 4,
                  kMandoAbajoMisiones = 5;

uint32_t IdTextoMisiones(const char* nombre) { return TablaTextos::Identificador(nombre); }
const char* TextoTablaMisiones(const char* id) { return g_TablaTextos ? g_TablaTextos->GetTextoNombre(id) : id; }
bool IsNivelMisiones(int32_t d) { return d >= 0 && d < NUM_DIFICULTADES; }

ProgresoCampana* ProgresoActivoMisiones()
{
    return g_Perfiles && g_SesionJugador ? g_Perfiles->BuscaProgreso(g_SesionJugador->GetPerfil()) : nullptr;
}

}  // namespace

int32_t V_ElementoMision::Crea(const FuenteVentana* nuevaFuente, const EntradaMision& entrada,
                               const ResultadoMision& resultado, int32_t d)
{
    Inicia();
    fuente = nuevaFuente;
    ficheroMision = resultado.ficheroMision;
    carpeta = resultado.carpeta;
    estado = resultado.estado;
    for (size_t i = 0; i < claves.size(); ++i) claves[i] = entrada.claves[i].c_str();
    // A mission without a title goes by its name.
    titulo = entrada.titulo && *entrada.titulo ? entrada.titulo : ficheroMision;
    if (GetEstado(d) == PREVIA) {
        char texto[kTamFilaMisiones];
        std::snprintf(texto, sizeof texto, "%s ( %s )", titulo.c_str(), TextoTablaMisiones("PREV"));
        titulo = texto;
    }
    return 0;
}

int32_t V_ElementoMision::GetEstado(int32_t d) const { return IsNivelMisiones(d) ? estado[size_t(d)] : NO_JUGABLE; }

const char* V_ElementoMision::GetClave(int32_t d) const { return IsNivelMisiones(d) ? claves[size_t(d)] : nullptr; }

void V_ElementoMision::Pinta(GELienzo& lienzo, int32_t x, int32_t y, bool seleccionado, bool editado)
{
    if (!fuente || editado) return;
    char fila[kTamFilaMisiones];
    std::snprintf(fila, sizeof fila, "%s %s", seleccionado ? "\t999" : "\t666", titulo.c_str());
    fuente->PintaTexto(lienzo, x, y + fuente->GetDesplazamientoComun(), fila, 0,
                       seleccionado ? kModoSeleccionadoMisiones : kModoNormalMisiones);
}

int32_t V_ElementoClave::Crea(const FuenteVentana* nuevaFuente)
{
    Inicia();
    fuente = nuevaFuente;
    texto.clear();
    return 0;
}

V_MenuMisiones::~V_MenuMisiones() = default;

int32_t V_MenuMisiones::Crea(PantallaFrontal* pantalla, int32_t tipo, const char* titulo, const GERect& r)
{
    for (V_Boton*& b : botones) b = nullptr;
    confirmacion = nullptr;
    barra = nullptr;
    lista = entradaClave = nullptr;
    frontal = nullptr;
    dificultad = -1;
    filaVuelta = -1;
    if (Inicializa(pantalla, tipo, titulo, r) != 0) {
        VaciaElementos();
        return 1;
    }
    VaciaElementos();
    frontal = pantalla;
    fuenteLista.SetFuente(pantalla ? pantalla->GetFuente(PantallaFrontal::FUENTE_12_COLOR) : nullptr);
    for (V_Boton*& b : botones) {
        b = new (std::nothrow) V_Boton;
        if (!b) return 1;
        b->Crea(false, false);
        AnadeHijo(b);
    }
    confirmacion = new (std::nothrow) V_VentanaConfirmacion;
    if (!confirmacion) return 1;
    if (confirmacion->Crea("CONFIRMACION", nullptr) != 0) {
        delete confirmacion;
        confirmacion = nullptr;
        return 1;
    }
    AnadeHijo(confirmacion);
    barra = new (std::nothrow) V_BarraB;
    if (!barra) return 1;
    barra->Crea(30, 193, 6, 30, 23);
    AnadeHijo(barra);
    return 0;
}

GEImagen* V_MenuMisiones::Imagen(const char* nombre) const
{
    return frontal ? frontal->GetGraficoLibreria(nombre) : nullptr;
}

void V_MenuMisiones::Muestra()
{
    primeraRueda = true;
    lista = new (std::nothrow) V_Lista;
    if (lista) {
        lista->Crea(fuenteLista.GetAltoLinea(), nullptr);
        AnadeHijo(lista);
    }
    entradaClave = new (std::nothrow) V_Lista;
    if (entradaClave) {
        entradaClave->Crea(fuenteLista.GetAltoLinea(), nullptr);
        AnadeHijo(entradaClave);
        if (auto* clave = new (std::nothrow) V_ElementoClave) {
            clave->Crea(&fuenteLista);
            entradaClave->AnadeElemento(clave);
            entradaClave->EditaSeleccionado(true, true);
        }
    }
    if (frontal) frontal->CargaLibreria(kLibreria, kFondo);
    for (int32_t i = 0; i < FACIL; ++i)
        if (botones[i]) botones[i]->SetImagen(Imagen(kImagenesBotonMisiones[i]));
    if (barra) barra->SetImagenPulgar(Imagen("BotonV"));
    const ProgresoCampana* progreso = ProgresoActivoMisiones();
    SeleccionaDificultad(progreso ? progreso->GetDificultadPerfil() : GetDificultadActual());
    DaImagenesDificultad();
    SetRect(GetRectPantalla());
    if (g_SesionJugador) g_SesionJugador->SetMision(nullptr, nullptr);
}

void V_MenuMisiones::Oculta()
{
    for (V_Lista** l : {&lista, &entradaClave}) {
        if (!*l) continue;
        (*l)->EditaSeleccionado(false, true);
        QuitaHijo(*l);
        delete *l;
        *l = nullptr;
    }
    for (V_Boton* b : botones)
        if (b) b->SetImagen(nullptr);
    if (barra) barra->SetImagenPulgar(nullptr);
    dificultad = -1;
}

void V_MenuMisiones::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    for (int32_t i = 0; i < NUM_BOTONES; ++i)
        if (botones[i]) botones[i]->SetPosicion(origen[0] + kSitiosMisiones[i][0], origen[1] + kSitiosMisiones[i][1]);
    if (lista)
        lista->SetRect(
            {origen[0] + kListaMisiones.x, origen[1] + kListaMisiones.y, kListaMisiones.ancho, kListaMisiones.alto});
    if (entradaClave)
        entradaClave->SetRect(
            {origen[0] + kClaveMisiones.x, origen[1] + kClaveMisiones.y, kClaveMisiones.ancho, kClaveMisiones.alto});
    if (barra) barra->SetPosicion(origen[0] + kBarraXMisiones, origen[1] + kBarraYMisiones);
}

void V_MenuMisiones::DaImagenesDificultad()
{
    for (int32_t d = 0; d < NUM_DIFICULTADES; ++d)
        if (V_Boton* b = botones[FACIL + d])
            b->SetImagen(Imagen(d == dificultad ? kDificultadLitMisiones[d] : kDificultadNormalMisiones[d]));
}

void V_MenuMisiones::SeleccionaDificultad(int32_t d)
{
    if (d == dificultad || !IsNivelMisiones(d)) return;
    dificultad = d;
    if (g_Perfiles && g_SesionJugador) g_Perfiles->SetDificultadPerfil(g_SesionJugador->GetPerfil(), d);
    AplicaDificultadDelPerfil();
    ProgresoCampana* progreso = ProgresoActivoMisiones();
    const ListaMisiones* misiones = GetListaMisiones();
    if (progreso && lista) {
        lista->Vacia(true);
        for (int32_t i = 0; misiones && i < misiones->GetNumMisiones(); ++i) {
            const EntradaMision* entrada = misiones->GetMision(i);
            const ResultadoMision* resultado =
                entrada ? progreso->BuscaMision(entrada->ficheroMision.c_str(), entrada->carpeta.c_str()) : nullptr;
            if (!resultado || resultado->estado[size_t(d)] == V_ElementoMision::NO_JUGABLE) continue;
            auto* fila = new (std::nothrow) V_ElementoMision;
            if (!fila) continue;
            fila->Crea(&fuenteLista, *entrada, *resultado, d);
            lista->AnadeElemento(fila);
        }
        if (barra) barra->SetRango(0, lista->GetCuenta(), 0);
    }
    DaImagenesDificultad();
}

const char* V_MenuMisiones::GetClaveEscrita() const
{
    V_ElementoLista* clave = entradaClave ? entradaClave->GetElemento(0) : nullptr;
    const char* texto = clave ? clave->GetTexto() : nullptr;
    for (const char* c = texto; c && *c; ++c)
        if (*c != ' ') return texto;
    return nullptr;
}

// The second data pack may live on removable media: without it the player is asked to bring it,
// and the start goes on only once it is there.
void V_MenuMisiones::IniciaSeleccionada()
{
    auto* fila = lista ? static_cast<V_ElementoMision*>(lista->GetSeleccionado()) : nullptr;
    if (!fila) return;
    const int32_t estado = fila->GetEstado(dificultad);
    if (estado != V_ElementoMision::JUGABLE && estado != V_ElementoMision::PREVIA) return;
    if (g_SesionJugador) g_SesionJugador->SetMision(fila->GetCarpeta().c_str(), fila->GetFicheroMision().c_str());
    if (!frontal || tipoDueno != DUENO_MENU_PRINCIPAL) return;
    // The popup's answer comes back here: anything but yes ends the start.
    if (IsPreguntaPendiente() && GetRespuesta() != 0 &&
        PideConfirmacion(V_VentanaConfirmacion::TIPO_SI_NO, IdTextoMisiones("ICD1"), nullptr, AVISO_SEGUNDO_PACK, 0) !=
            V_VentanaConfirmacion::RESPUESTA_SI)
        return;
    if (!frontal->IsSegundoPackPresente()) {
        PideConfirmacion(V_VentanaConfirmacion::TIPO_SI_NO, IdTextoMisiones("ICD1"), nullptr, AVISO_SEGUNDO_PACK, 0);
        return;
    }
    frontal->IniciaMision(estado == V_ElementoMision::PREVIA);
}

// The code's own difficulty wins over the lit button; the second pack is not asked for.
void V_MenuMisiones::IniciaPorClave()
{
    const char* texto = GetClaveEscrita();
    const ListaMisiones* misiones = GetListaMisiones();
    const int32_t indice = misiones && texto ? misiones->BuscaPorClave(texto) : -1;
    const EntradaMision* entrada = misiones ? misiones->GetMision(indice) : nullptr;
    if (!entrada) {
        PideConfirmacion(V_VentanaConfirmacion::TIPO_OK, IdTextoMisiones("KERR"), nullptr, AVISO_CLAVE, 0);
        return;
    }
    const auto igual = [texto](const std::string& clave) {
        if (clave.size() != std::char_traits<char>::length(texto)) return false;
        for (size_t i = 0; i < clave.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(clave[i])) !=
                std::tolower(static_cast<unsigned char>(texto[i])))
                return false;
        return true;
    };
    const int32_t d = igual(entrada->claves[DIFICULTAD_NORMAL])    ? DIFICULTAD_NORMAL
                      : igual(entrada->claves[DIFICULTAD_DIFICIL]) ? DIFICULTAD_DIFICIL
                                                                   : DIFICULTAD_FACIL;
    if (g_Perfiles && g_SesionJugador) g_Perfiles->SetDificultadPerfil(g_SesionJugador->GetPerfil(), d);
    AplicaDificultadDelPerfil();
    if (g_SesionJugador) g_SesionJugador->SetMision(entrada->carpeta.c_str(), entrada->ficheroMision.c_str());
    if (frontal && tipoDueno == DUENO_MENU_PRINCIPAL) frontal->IniciaMision(false);
}

bool V_MenuMisiones::MuestraPuntuacion()
{
    auto* fila = lista ? static_cast<V_ElementoMision*>(lista->GetSeleccionado()) : nullptr;
    ProgresoCampana* progreso = ProgresoActivoMisiones();
    if (!fila || !IsNivelMisiones(dificultad) || fila->GetEstado(dificultad) != V_ElementoMision::JUGABLE ||
        !progreso || !frontal || tipoDueno != DUENO_MENU_PRINCIPAL)
        return false;
    const ResultadoMision* r = progreso->BuscaMision(fila->GetFicheroMision().c_str(), fila->GetCarpeta().c_str());
    const size_t d = size_t(dificultad);
    if (!r || r->estadisticas[0][d] <= 0) return false;
    filaVuelta = lista->GetIndiceSeleccionado();
    if (V_VentanaPuntuacion* puntuacion = frontal->GetVentanaPuntuacion()) {
        // The first statistic is the total; the other eight are the grades in the window's order.
        uint8_t notas[ResultadoMision::NUM_ESTADISTICAS - 1];
        for (size_t i = 1; i < ResultadoMision::NUM_ESTADISTICAS; ++i) notas[i - 1] = uint8_t(r->estadisticas[i][d]);
        puntuacion->SetValores(notas, r->mejorTiempo[d][0], r->mejorTiempo[d][1], r->mejorTiempo[d][2], r->contador[d],
                               uint8_t(r->estadisticas[0][d]), fila->GetClave(dificultad));
    }
    frontal->MuestraVentana(PantallaFrontal::VENTANA_PUNTUACION);
    return true;
}

void V_MenuMisiones::Empieza()
{
    if (GetClaveEscrita())
        IniciaPorClave();
    else
        IniciaSeleccionada();
}

void V_MenuMisiones::Vuelve()
{
    if (frontal && tipoDueno == DUENO_MENU_PRINCIPAL) frontal->MuestraVentana(PantallaFrontal::VENTANA_JUGADORES);
}

void V_MenuMisiones::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    if (emisor == nullptr) {
        // The popup's answers: the pack question is asked again until answered otherwise.
        if (comando == AVISO_SEGUNDO_PACK) IniciaSeleccionada();
        if (comando == AVISO_CLAVE)
            PideConfirmacion(V_VentanaConfirmacion::TIPO_OK, IdTextoMisiones("KERR"), nullptr, AVISO_CLAVE, 0);
        return;
    }
    if (emisor == barra && comando == V_BarraB::COMANDO_VALOR) {
        if (lista) lista->Selecciona(barra->GetValor());
        return;
    }
    if (emisor == lista && comando == V_Lista::COMANDO_DOBLE) {
        IniciaSeleccionada();
        return;
    }
    if (comando != V_Boton::COMANDO_IZQUIERDO) return;
    if (emisor == botones[EMPEZAR]) {
        EventoInput enter;
        enter.tipo = EVT_TECLA_PULSADA;
        enter.param1 = TECLA_ENTER;
        if (entradaClave) entradaClave->ProcesaTeclaEdicion(enter);
        Empieza();
        return;
    }
    if (emisor == botones[PARTIDAS] && frontal && tipoDueno == DUENO_MENU_PRINCIPAL)
        frontal->MuestraVentana(PantallaFrontal::VENTANA_CARGAR);
    if (emisor == botones[CONDECORACIONES] && frontal && tipoDueno == DUENO_MENU_PRINCIPAL)
        frontal->MuestraVentana(PantallaFrontal::VENTANA_CONDECORACIONES);
    for (int32_t d = 0; d < NUM_DIFICULTADES; ++d)
        if (emisor == botones[FACIL + d]) SeleccionaDificultad(d);
}

// Every key goes first to the code entry, so that typing goes to the code at once.
bool V_MenuMisiones::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (entradaClave) entradaClave->ProcesaTeclaEdicion(evento);
    if (!IsTeclaMenu(evento)) return evento.tipo == EVT_CARACTER;
    switch (evento.param1) {
    case TECLA_ENTER: Empieza(); return true;
    case TECLA_ESCAPE: Vuelve(); return true;
    case TECLA_REPAG:
    case TECLA_AVPAG:
    case TECLA_ARRIBA:
    case TECLA_ABAJO:
        primeraRueda = false;
        if (!lista) return true;
        if (evento.param1 == TECLA_REPAG) lista->PaginaArriba();
        if (evento.param1 == TECLA_AVPAG) lista->PaginaAbajo();
        if (evento.param1 == TECLA_ARRIBA) lista->SeleccionaAnterior();
        if (evento.param1 == TECLA_ABAJO) lista->SeleccionaSiguiente();
        return true;
    default: return false;
    }
}

void V_MenuMisiones::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_DERECHO_PULSADO) {
        Vuelve();
        return;
    }
    const int32_t x = evento.param1 - origen[0], y = evento.param2 - origen[1];
    if (evento.tipo == EVT_RUEDA && lista) {
        if (primeraRueda) lista->SeleccionaFinPagina();
        primeraRueda = false;
        const int32_t pasos = evento.param3 / PASO_RUEDA * (evento.modificadores == MOD_SHIFT ? FACTOR_SHIFT : 1);
        for (int32_t i = 0; i < pasos; ++i) lista->SeleccionaAnterior();
        for (int32_t i = 0; i > pasos; --i) lista->SeleccionaSiguiente();
    }
    // The arrows lie over the ends of the scroll bar, which would also move the selection by a
    // fifth of the list: a press on an arrow moves one row and goes no further.
    const bool pulsado = evento.tipo == EVT_IZQUIERDO_PULSADO || evento.tipo == EVT_IZQUIERDO_DOBLE;
    if (pulsado && lista && x >= kFlechasX0Misiones && x <= kFlechasX1Misiones) {
        if (y >= kArribaY0Misiones && y <= kArribaY1Misiones) {
            lista->SeleccionaAnterior();
            return;
        }
        if (y >= kAbajoY0Misiones && y <= kAbajoY1Misiones) {
            lista->SeleccionaSiguiente();
            return;
        }
    }
    // Once the score shows, this window is hidden: the press goes no further.
    if (pulsado && x >= kPuntuacionX0Misiones && x <= kPuntuacionX1Misiones && y >= kPuntuacionY0Misiones &&
        y <= kPuntuacionY1Misiones && MuestraPuntuacion())
        return;
    V_Ventana::ProcesaRaton(contexto, evento);
}

void V_MenuMisiones::ProcesaMensaje(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo != EVT_DISPOSITIVO_PULSADA) {
        V_Ventana::ProcesaMensaje(contexto, evento);
        return;
    }
    if (evento.param1 == kMandoVuelveMisiones) Vuelve();
    if (evento.param1 == kMandoEmpiezaMisiones) IniciaSeleccionada();
    if (evento.param1 == kMandoArribaMisiones && lista) lista->SeleccionaAnterior();
    if (evento.param1 == kMandoAbajoMisiones && lista) lista->SeleccionaSiguiente();
}

void V_MenuMisiones::PintaImagen(GELienzo& lienzo, const char* nombre, int32_t x, int32_t y) const
{
    if (GEImagen* imagen = Imagen(nombre))
        lienzo.PintaImagen(origen[0] + x, origen[1] + y, imagen, 0, nullptr, kModoSolidoMisiones,
                           kOpacidadTotalMisiones);
}

void V_MenuMisiones::Pinta(GELienzo& lienzo)
{
    PintaImagen(lienzo, "Start", 244, 440);
    PintaImagen(lienzo, "Savedgames", 60, 311);
    PintaImagen(lienzo, "Missions", 215, 40);
    PintaImagen(lienzo, "Keyed", 258, 311);
    for (int32_t d = 0; d < NUM_DIFICULTADES; ++d)
        PintaImagen(lienzo, d == dificultad ? kDificultadLitMisiones[d] : kDificultadNormalMisiones[d],
                    kSitiosMisiones[FACIL + d][0], kSitiosMisiones[FACIL + d][1]);
    if (barra && lista) barra->SetValor(lista->GetIndiceSeleccionado());
    const ProgresoCampana* progreso = ProgresoActivoMisiones();
    GEFuente* fuente = frontal ? frontal->GetFuente(PantallaFrontal::FUENTE_12_COLOR) : nullptr;
    if (progreso && fuente && progreso->GetNombre()) {
        std::string nombre = progreso->GetNombre();
        while (!nombre.empty() && fuente->GetAnchoTexto(nombre.c_str()) > kAnchoNombreMisiones) nombre.pop_back();
        if (!nombre.empty())
            lienzo.PintaTexto(fuente, origen[0] + kNombreXMisiones, origen[1] + kNombreYMisiones, kBlancoMisiones,
                              nombre.c_str(), kModoSeleccionadoMisiones);
    }
    if (const int32_t rango = progreso ? progreso->GetRango() : 0; rango >= 1 && rango <= kRangoMaxMisiones) {
        if (fuente)
            lienzo.PintaTexto(fuente, origen[0] + kRangoXMisiones, origen[1] + kRangoYMisiones, kBlancoMisiones,
                              EstadisticasMision::GetTextoRango(rango), kModoSeleccionadoMisiones);
        PintaImagen(lienzo, ("UniRango" + std::to_string(rango)).c_str(), kImagenRangoXMisiones, kImagenRangoYMisiones);
    }
    V_Ventana::Pinta(lienzo);
    if (filaVuelta >= 0 && lista) lista->Selecciona(filaVuelta);
    filaVuelta = -1;
}
