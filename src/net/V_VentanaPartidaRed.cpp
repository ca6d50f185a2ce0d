#include "net/V_VentanaPartidaRed.h"

#include <cstdio>
#include <new>
#include <string>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Juego/Mision/Dificultades.h"
#include "Juego/Mision/ListaMisiones.h"
#include "data/SesionJugador.h"
#include "data/TablaTextos.h"
#include "frontend/Menus/PantallaFrontal.h"
#include "net/ConexionRed.h"
#include "net/DuenosPersonajes.h"
#include "net/GestorMensajesRed.h"
#include "net/MisionesRed.h"
#include "net/PartidaRed.h"
#include "utils/V_Barra.h"
#include "utils/V_Boton.h"
#include "utils/V_BotonTexto.h"

const char* const kCarasPersonajesRed[kNumPersonajesRed] = {
    "Cara_Espia",       "Cara_Mirelda",  "Cara_Comando", "Cara_Francotirador", "Cara_Conductor",
    "Cara_Artificiero", "Cara_Lanchero", "Cara_Ratero",  "Cara_Brundo",        "Cara_Tarbek"};

namespace {

constexpr int32_t kEmpezarLobby[2] = {224, 432};
constexpr int32_t kCargaRapidaLobby[2] = {471, 434};
constexpr int32_t kBarraLobby[2] = {491, 247};
constexpr int32_t kEmpezarVersus[2] = {307, 406}, kLado1Versus[2] = {567, 143}, kLado0Versus[2] = {567, 171},
                  kSeleccionVersus[2] = {307, 450};
constexpr uint32_t kModoLobby = 1;
constexpr int32_t kGrosorMarcoLobby = 3, kLadoCuadroLobby = 16, kSeparacionLobby = 20;
constexpr uint16_t kBlancoLobby = 0xFFFF, kRojoVersus = 0xF800, kVerdeVersus = 0x07E0;
constexpr int32_t kXCuadroLobby = 59, kXNombreVersus = 74, kXCuadroVersus = 53, kXLadoVersus = 253;
constexpr int32_t kNumDificultadesLobby = 3;

uint16_t Rgb565Lobby(int32_t r, int32_t g, int32_t b)
{
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

void PintaTextoLobby(const FuenteVentana& fuente, GELienzo& lienzo, int32_t x, int32_t y, const char* texto,
                     uint16_t color)
{
    fuente.PintaTexto(lienzo, x, y + fuente.GetDesplazamientoComun(), texto, color, kModoLobby);
}

const char* TextoLobby(const char* id)
{
    const char* texto = g_TablaTextos ? g_TablaTextos->GetTextoNombre(id) : nullptr;
    return texto ? texto : id;
}

}  // namespace

// ---- The network step ----------------------------------------------------------------------------

bool V_VentanaLobbyRed::IsAnfitrion() const
{
    const ConexionRed* conexion = Red().conexion;
    return conexion && conexion->IsAnfitrion();
}

void V_VentanaLobbyRed::Sale()
{
    terminado = true;
    if (PartidaRed* partida = Red().partida) partida->Cierra();
    if (frontal) frontal->MuestraVentana(PantallaFrontal::VENTANA_SESIONES);
}

void V_VentanaLobbyRed::Perdida() { Sale(); }

void V_VentanaLobbyRed::Actualiza()
{
    const RedVentanas red = Red();
    if (red.conexion && red.partida) {
        red.conexion->Recibe();
        GestorMensajesRed* gestor = red.conexion->GetGestor();
        if (!gestor || gestor->IsPerdido()) {
            Perdida();
            return;
        }
        if (gestor->IsJugadoresCambiados()) {
            red.partida->ActualizaJugadores();
            if (IsAnfitrion()) EnviaEstado();
        }
        // Once the game starts the messages that follow are the turn loop's: they stay queued.
        terminado = false;
        while (!terminado) {
            std::unique_ptr<MensajeRed> mensaje = gestor->SacaMensaje();
            if (!mensaje) break;
            if (!AtiendeMensaje(*mensaje)) red.partida->ProcesaMensaje(*mensaje);
        }
        if (terminado) return;
    }
    V_Ventana::Actualiza();
}

bool V_VentanaLobbyRed::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (IsTeclaMenu(evento) && evento.param1 == TECLA_ENTER) {
        EnviaChat();
        lineaChat.SetTexto(" ");
        return true;
    }
    if (IsTeclaMenu(evento) && evento.param1 == TECLA_ESCAPE) {
        if (IsDesdeLineaComandos()) {
            if (frontal) frontal->PideSalida();
        } else {
            Sale();
        }
        return true;
    }
    bool tratado = false;
    lineaChat.ProcesaTecla(evento, &tratado);
    return true;
}

void V_VentanaLobbyRed::PreparaMision()
{
    const RedVentanas red = Red();
    const MisionRed* mision =
        red.misiones && red.partida ? red.misiones->GetMision(red.partida->GetMisionRed()) : nullptr;
    if (mision && g_SesionJugador) g_SesionJugador->SetMision(mision->carpeta.c_str(), mision->mision.c_str());
}

// ---- Character choice ------------------------------------------------------------------------------

V_VentanaPartidaRed::~V_VentanaPartidaRed()
{
    // The buttons that are not children at this moment are not deleted with the window.
    for (V_Boton*& b : roles) {
        if (b && !TieneHijo(b)) delete b;
        b = nullptr;
    }
    for (V_Boton** b : {&empezar, &cargaRapida}) {
        if (*b && !TieneHijo(*b)) delete *b;
        *b = nullptr;
    }
}

int32_t V_VentanaPartidaRed::Crea(PantallaFrontal* pantalla, BuscaRedVentanas busca, int32_t tipo, const char* titulo,
                                  const GERect& r)
{
    if (CreaRed(pantalla, busca, tipo, titulo, r) != 0) return 1;
    fuenteChat.SetFuente(pantalla ? pantalla->GetFuente(PantallaFrontal::FUENTE_CHAT) : nullptr);
    fuenteEtiquetas.SetFuente(pantalla ? pantalla->GetFuente(PantallaFrontal::FUENTE_12_COLOR) : nullptr);
    for (V_Boton** b : {&empezar, &cargaRapida}) {
        *b = new (std::nothrow) V_Boton;
        if (!*b) return 1;
        (*b)->Crea(false, false);
    }
    barra = new (std::nothrow) V_Barra;
    if (!barra || barra->Crea(116, 30, 6, 20, 30, 15) != 0) {
        delete barra;
        barra = nullptr;
        return 1;
    }
    barra->SetRango(0, kNumDificultadesLobby - 1, DIFICULTAD_NORMAL);
    uint32_t textos[kNumDificultadesLobby];
    for (int32_t d = 0; d < kNumDificultadesLobby; ++d) textos[d] = GetIdTextoDificultad(d);
    barra->SetTextos(textos, kNumDificultadesLobby, &fuenteEtiquetas, kColorEtiquetas);
    AnadeHijo(barra);
    for (V_Boton*& b : roles) {
        b = new (std::nothrow) V_Boton;
        if (!b) return 1;
        b->Crea(true, true);
    }
    for (int32_t& d : duenos) d = -1;
    lineaChat.Inicializa(&fuenteChat, X_CHAT, Y_CHAT, kMaxChat, kAnchoChat, " ", kColorChat, false);
    return 0;
}

bool V_VentanaPartidaRed::IsRolColocado(int32_t i) const
{
    return i >= 0 && i < kNumPersonajesRed && roles[i] && TieneHijo(roles[i]);
}

void V_VentanaPartidaRed::Muestra()
{
    const RedVentanas red = Red();
    const bool anfitrion = IsAnfitrion();
    if (barra) {
        barra->SetValor(GetDificultadActual());
        barra->SetHabilitada(anfitrion);
    }
    for (V_Boton* b : {empezar, cargaRapida}) {
        if (!b) continue;
        if (anfitrion && !TieneHijo(b)) AnadeHijo(b);
        if (!anfitrion && TieneHijo(b)) QuitaHijo(b);
    }
    for (int32_t& d : duenos) d = -1;
    cargaRapidaPermitida = false;
    if (frontal) frontal->CargaLibreria(kLibreria, kFondo);
    for (int32_t i = 0; i < kNumPersonajesRed; ++i)
        if (roles[i]) roles[i]->SetImagen(frontal ? frontal->GetGraficoLibreria(kCarasPersonajesRed[i]) : nullptr);
    if (barra) barra->SetImagenPulgar(frontal ? frontal->GetGraficoLibreria("BotonBarra") : nullptr);
    if (empezar) empezar->SetImagen(frontal ? frontal->GetGraficoLibreria("start") : nullptr);
    if (cargaRapida) cargaRapida->SetImagen(frontal ? frontal->GetGraficoLibreria("quickload") : nullptr);
    SetRect(GetRectPantalla());
    lineaChat.SetTexto(" ");
    if (red.partida) {
        red.partida->EnviaIdQuicksave();
        red.partida->ActualizaJugadores();
    }
}

void V_VentanaPartidaRed::Oculta()
{
    for (V_Boton* b : {empezar, cargaRapida})
        if (b) b->SetImagen(nullptr);
    for (V_Boton* b : roles)
        if (b && TieneHijo(b)) QuitaHijo(b);
}

// The characters the network mission's campaign entry names, in its order, eight to a row.
void V_VentanaPartidaRed::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    if (empezar) empezar->SetPosicion(origen[0] + kEmpezarLobby[0], origen[1] + kEmpezarLobby[1]);
    if (cargaRapida) cargaRapida->SetPosicion(origen[0] + kCargaRapidaLobby[0], origen[1] + kCargaRapidaLobby[1]);
    if (barra) barra->SetPosicion(origen[0] + kBarraLobby[0], origen[1] + kBarraLobby[1]);
    for (V_Boton* b : roles)
        if (b && TieneHijo(b)) QuitaHijo(b);
    const RedVentanas red = Red();
    const MisionRed* mision =
        red.misiones && red.partida ? red.misiones->GetMision(red.partida->GetMisionRed()) : nullptr;
    const ListaMisiones* lista = GetListaMisiones();
    const int32_t indice = mision && lista ? lista->BuscaMision(mision->mision.c_str(), mision->carpeta.c_str()) : -1;
    const EntradaMision* entrada = indice >= 0 ? lista->GetMision(indice) : nullptr;
    if (!entrada) return;
    int32_t x = X_ROLES, y = Y_ROLES, colocados = 0;
    for (const auto& nombre : entrada->aliados) {
        const int32_t rol = GetIndiceComando(nombre.data());
        if (rol < 0 || !roles[rol] || TieneHijo(roles[rol])) continue;
        if (colocados > 0 && colocados % ROLES_FILA == 0) {
            x = X_ROLES;
            y += PASO_Y_ROLES;
        }
        AnadeHijo(roles[rol]);
        roles[rol]->SetPosicionCentrada(origen[0] + x, origen[1] + y);
        x += PASO_X_ROLES;
        ++colocados;
    }
}

void V_VentanaPartidaRed::EnviaEstado()
{
    const RedVentanas red = Red();
    if (!red.partida) return;
    red.partida->EnviaDatosCheats();
    red.partida->EnviaDatosPartida(0, barra ? barra->GetValor() : DIFICULTAD_NORMAL, duenos);
    for (int32_t i = 0; i < red.partida->GetNumJugadores(); ++i) {
        const JugadorPartidaRed* j = red.partida->GetJugador(i);
        if (j->color >= 0) red.partida->EnviaColor(j->id, j->color);
    }
}

bool V_VentanaPartidaRed::AtiendeMensaje(const MensajeRed& mensaje)
{
    PartidaRed* partida = Red().partida;
    switch (mensaje.GetTipo()) {
    case SET_ALIADO_ESCOGIDO: {
        if (!IsAnfitrion()) return true;
        const int32_t rol = mensaje.Get32(1);
        if (rol < 0 || rol >= kNumPersonajesRed) return true;
        const int32_t emisor = static_cast<int32_t>(mensaje.GetEmisor());
        duenos[rol] = duenos[rol] == emisor ? -1 : emisor;
        partida->EnviaDatosPartida(0, barra ? barra->GetValor() : DIFICULTAD_NORMAL, duenos);
        return true;
    }
    case SET_DATOS_PARTIDA:
        for (int32_t i = 0; i < kNumPersonajesRed; ++i) duenos[i] = mensaje.Get32(MensajeRed::kDuenos + 4 * i);
        partida->CuentaPersonajes(duenos);
        cargaRapidaPermitida = mensaje.Get8(MensajeRed::kQuicksaves) != 0;
        partida->SetQuicksavesIguales(cargaRapidaPermitida);
        if (barra) barra->SetValor(mensaje.Get32(MensajeRed::kDificultad));
        return true;
    case EMPEZAR_PARTIDA: Empieza(mensaje.Get8(1)); return true;
    case SEND_ID_QUICKSAVE:
        partida->RecibeIdQuicksave(mensaje);
        partida->ActualizaJugadores();
        if (IsAnfitrion()) EnviaEstado();
        return true;
    case SET_DATOS_JUGADOR: return true;  // the versus lobby's
    case SET_DATOS_CHEATS:
        if (PartidaRed* partida = Red().partida) partida->RecibeDatosCheats(mensaje);
        return true;
    default: return false;
    }
}

void V_VentanaPartidaRed::Perdida()
{
    if (!IsDesdeLineaComandos()) {
        Sale();
        return;
    }
    terminado = true;
    if (frontal) frontal->PideSalida();
}

void V_VentanaPartidaRed::Empieza(uint8_t modo)
{
    terminado = true;
    const RedVentanas red = Red();
    PreparaMision();
    if (red.duenos) {
        red.duenos->SetPartidaRed(true);
        red.duenos->Empieza(0, duenos, false, false);
    }
    SetDificultadActual(barra ? barra->GetValor() : DIFICULTAD_NORMAL);
    if (frontal) frontal->IniciaMisionRed(modo == 1);
}

void V_VentanaPartidaRed::PulsaEmpezar(uint8_t modo)
{
    PartidaRed* partida = Red().partida;
    if (!partida || !IsAnfitrion()) return;
    V_Boton* emisor = modo == 1 ? cargaRapida : empezar;
    const char* aviso = nullptr;
    if (modo == 1 && !cargaRapidaPermitida) aviso = "NQLO";
    for (int32_t i = 0; !aviso && i < partida->GetNumJugadores(); ++i)
        if (partida->GetJugador(i)->personajes == 0) aviso = "AJSC";
    for (int32_t i = 0; !aviso && i < kNumPersonajesRed; ++i)
        if (IsRolColocado(i) && duenos[i] < 0) aviso = "NTAE";
    if (!aviso) {
        partida->EmpiezaPartida(modo);
        return;
    }
    // The popup's answer comes back as a press: it is taken, and the checks that still fail open
    // no new notice.
    if (IsPreguntaPendiente()) {
        CierraAviso(emisor);
        return;
    }
    Aviso(aviso, emisor);
}

void V_VentanaPartidaRed::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    PartidaRed* partida = Red().partida;
    if (emisor == barra && comando == V_Barra::COMANDO_VALOR) {
        if (partida && IsAnfitrion()) partida->EnviaDatosPartida(0, barra->GetValor(), duenos);
        return;
    }
    const bool pulsado = comando == V_Boton::COMANDO_IZQUIERDO || comando == V_Boton::COMANDO_DERECHO;
    if (emisor == empezar && comando == V_Boton::COMANDO_IZQUIERDO) PulsaEmpezar(0);
    if (emisor == cargaRapida && comando == V_Boton::COMANDO_IZQUIERDO) PulsaEmpezar(1);
    for (int32_t i = 0; i < kNumPersonajesRed; ++i)
        if (emisor == roles[i] && pulsado && partida) partida->EnviaAliadoEscogido(i);
}

void V_VentanaPartidaRed::EnviaChat()
{
    const RedVentanas red = Red();
    GestorMensajesRed* gestor = red.conexion ? red.conexion->GetGestor() : nullptr;
    if (!gestor || !red.partida) return;
    const int32_t local = gestor->BuscaJugador(red.conexion->GetIdLocal());
    const char* nombre = local >= 0 ? gestor->GetJugador(local)->nombre : "";
    red.partida->EnviaMensajeJugador(std::string(nombre) + ": " + lineaChat.GetTexto());
}

void V_VentanaPartidaRed::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_DERECHO_PULSADO) {
        if (!IsDesdeLineaComandos()) Sale();
        return;
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}

void V_VentanaPartidaRed::Pinta(GELienzo& lienzo)
{
    PartidaRed* partida = Red().partida;
    if (partida && fuenteChat.GetFuente()) {
        for (int32_t i = 0; i < partida->GetNumLineasChat(); ++i)
            PintaTextoLobby(fuenteChat, lienzo, X_CHAT, Y_HISTORIAL + kSeparacionLobby * i,
                            partida->GetLineaChat(i).c_str(), Rgb565Lobby(214, 205, 189));
    }
    lineaChat.Pinta(lienzo);
    for (int32_t i = 0; partida && i < partida->GetNumJugadores(); ++i) {
        const JugadorPartidaRed* j = partida->GetJugador(i);
        const int32_t y = Y_JUGADORES + kSeparacionLobby * i;
        if (fuenteEtiquetas.GetFuente())
            PintaTextoLobby(fuenteEtiquetas, lienzo, X_JUGADORES, y, j->nombre.c_str(), kBlancoLobby);
        if (j->color >= 0)
            lienzo.RellenaRect({kXCuadroLobby, y + 3, kLadoCuadroLobby, kLadoCuadroLobby},
                               PartidaRed::GetColorJugador(j->color), kModoLobby);
    }
    for (int32_t i = 0; partida && i < kNumPersonajesRed; ++i) {
        const JugadorPartidaRed* j = duenos[i] >= 0 ? partida->BuscaJugador(static_cast<uint32_t>(duenos[i])) : nullptr;
        if (!IsRolColocado(i) || !j || j->color < 0) continue;
        const GERect& r = roles[i]->GetRect();
        lienzo.PintaMarcoGrueso({r.x - kGrosorMarcoLobby, r.y - kGrosorMarcoLobby, r.ancho + 2 * kGrosorMarcoLobby,
                                 r.alto + 2 * kGrosorMarcoLobby},
                                PartidaRed::GetColorJugador(j->color), kGrosorMarcoLobby, kModoLobby);
    }
    V_Ventana::Pinta(lienzo);
    if (partida) partida->PintaAvisos(lienzo);
}

// ---- Versus ----------------------------------------------------------------------------------------

V_VentanaPartidaVersus::~V_VentanaPartidaVersus() = default;

int32_t V_VentanaPartidaVersus::Crea(PantallaFrontal* pantalla, BuscaRedVentanas busca, int32_t tipo,
                                     const char* titulo, const GERect& r)
{
    if (CreaRed(pantalla, busca, tipo, titulo, r) != 0) return 1;
    fuenteTitulo.SetFuente(pantalla ? pantalla->GetFuente(PantallaFrontal::FUENTE_26) : nullptr);
    fuenteBotones.SetFuente(pantalla ? pantalla->GetFuente(PantallaFrontal::FUENTE_12_COLOR) : nullptr);
    fuenteTexto.SetFuente(pantalla ? pantalla->GetFuente(PantallaFrontal::FUENTE_14) : nullptr);
    fuenteChat.SetFuente(pantalla ? pantalla->GetFuente(PantallaFrontal::FUENTE_14) : nullptr);
    empezar = new (std::nothrow) V_BotonTexto;
    if (!empezar) return 1;
    empezar->Crea(&fuenteTitulo, GetColorTexto(), GetColorResaltado(), TextoLobby("EMPE"), 0, nullptr);
    AnadeHijo(empezar);
    const char* textosLado[2] = {"RALI", "RALE"};
    for (int32_t i = 0; i < 2; ++i) {
        lados[i] = new (std::nothrow) V_BotonTexto;
        if (!lados[i]) return 1;
        lados[i]->Crea(&fuenteBotones, GetColorTexto(), GetColorResaltado(), TextoLobby(textosLado[i]), 0, nullptr);
        AnadeHijo(lados[i]);
    }
    botonSeleccion = new (std::nothrow) V_BotonMarca;
    if (!botonSeleccion) return 1;
    botonSeleccion->Crea(&fuenteBotones, GetColorTexto(), GetColorResaltado(), TextoLobby("ALOM"), false, 0, nullptr);
    AnadeHijo(botonSeleccion);
    seleccion = 0;
    lineaChat.Inicializa(&fuenteChat, X_CHAT, Y_CHAT, kMaxChat, kAnchoChat, " ", kBlancoLobby, false);
    return 0;
}

void V_VentanaPartidaVersus::Muestra()
{
    const bool anfitrion = IsAnfitrion();
    if (empezar) empezar->SetHabilitado(anfitrion);
    if (botonSeleccion) {
        botonSeleccion->SetHabilitado(anfitrion);
        botonSeleccion->SetMarcado(seleccion != 0);
    }
    SetRect(GetRectPantalla());
    if (PartidaRed* partida = Red().partida) partida->ActualizaJugadores();
    if (frontal) frontal->CargaLibreria(kLibreria, kFondo);
    lineaChat.SetTexto(" ");
}

void V_VentanaPartidaVersus::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    if (empezar) empezar->SetPosicionCentrada(origen[0] + kEmpezarVersus[0], origen[1] + kEmpezarVersus[1]);
    if (lados[1]) lados[1]->SetPosicionCentrada(origen[0] + kLado1Versus[0], origen[1] + kLado1Versus[1]);
    if (lados[0]) lados[0]->SetPosicionCentrada(origen[0] + kLado0Versus[0], origen[1] + kLado0Versus[1]);
    if (botonSeleccion)
        botonSeleccion->SetPosicionCentrada(origen[0] + kSeleccionVersus[0], origen[1] + kSeleccionVersus[1]);
}

void V_VentanaPartidaVersus::EnviaEstado()
{
    PartidaRed* partida = Red().partida;
    if (!partida) return;
    partida->EnviaDatosCheats();
    partida->EnviaDatosPartida(seleccion, 0, nullptr);
    for (int32_t i = 0; i < partida->GetNumJugadores(); ++i) {
        const JugadorPartidaRed* j = partida->GetJugador(i);
        partida->EnviaPar(j->id, j->valor);
    }
    for (int32_t i = 0; i < partida->GetNumJugadores(); ++i) {
        const JugadorPartidaRed* j = partida->GetJugador(i);
        if (j->color >= 0) partida->EnviaColor(j->id, j->color);
    }
}

bool V_VentanaPartidaVersus::AtiendeMensaje(const MensajeRed& mensaje)
{
    switch (mensaje.GetTipo()) {
    case SET_DATOS_PARTIDA:
        seleccion = mensaje.Get8(MensajeRed::kSeleccion);
        if (botonSeleccion) botonSeleccion->SetMarcado(seleccion != 0);
        return true;
    case EMPEZAR_PARTIDA: Empieza(); return true;
    case SET_ALIADO_ESCOGIDO:
    case SEND_ID_QUICKSAVE: return true;  // the character choice's
    case SET_DATOS_CHEATS:
        if (PartidaRed* partida = Red().partida) partida->RecibeDatosCheats(mensaje);
        return true;
    default: return false;
    }
}

void V_VentanaPartidaVersus::Empieza()
{
    terminado = true;
    const RedVentanas red = Red();
    PreparaMision();
    const JugadorPartidaRed* local =
        red.partida && red.conexion ? red.partida->BuscaJugador(red.conexion->GetIdLocal()) : nullptr;
    const int32_t lado = local ? local->valor : 0;
    if (red.duenos) {
        red.duenos->SetPartidaRed(true);
        red.duenos->Empieza(lado, nullptr, lado == 1 && seleccion == 0, true);
    }
    if (frontal) frontal->IniciaMisionRed(false);
}

void V_VentanaPartidaVersus::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    PartidaRed* partida = Red().partida;
    if (!partida || comando != V_BotonTexto::COMANDO_IZQUIERDO) return;
    if (emisor == empezar && IsAnfitrion()) partida->EmpiezaPartida(0);
    if (emisor == lados[0]) partida->EnviaIdJugador(0);
    if (emisor == lados[1]) partida->EnviaIdJugador(1);
    if (emisor == botonSeleccion && IsAnfitrion()) {
        botonSeleccion->SetMarcado(!botonSeleccion->IsMarcado());
        partida->EnviaDatosPartida(botonSeleccion->IsMarcado() ? 1 : 0, 0, nullptr);
    }
}

void V_VentanaPartidaVersus::EnviaChat()
{
    if (PartidaRed* partida = Red().partida) partida->EnviaMensajeJugador(lineaChat.GetTexto());
}

void V_VentanaPartidaVersus::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_DERECHO_PULSADO) {
        Sale();
        return;
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}

void V_VentanaPartidaVersus::Pinta(GELienzo& lienzo)
{
    const RedVentanas red = Red();
    GestorMensajesRed* gestor = red.conexion ? red.conexion->GetGestor() : nullptr;
    const JugadorRed* anfitrion = gestor ? gestor->BuscaAnfitrion() : nullptr;
    char linea[160];
    if (fuenteBotones.GetFuente()) {
        std::snprintf(linea, sizeof linea, "\t999SESION: %s  SERVER: %s",
                      red.conexion ? red.conexion->GetSesionActual().nombre : "", anfitrion ? anfitrion->nombre : "");
        PintaTextoLobby(fuenteBotones, lienzo, 0, 0, linea, kBlancoLobby);
    }
    PartidaRed* partida = red.partida;
    for (int32_t i = 0; partida && fuenteChat.GetFuente() && i < partida->GetNumLineasChat(); ++i)
        PintaTextoLobby(fuenteChat, lienzo, X_HISTORIAL, Y_HISTORIAL + kSeparacionLobby * i,
                        partida->GetLineaChat(i).c_str(), kBlancoLobby);
    lineaChat.Pinta(lienzo);
    const int32_t alto = fuenteChat.GetFuente() ? fuenteChat.GetAltoLinea() : 0;
    lienzo.PintaMarco({X_CHAT, Y_CHAT, static_cast<int32_t>(kAnchoChat), alto}, kBlancoLobby, kModoLobby);
    for (int32_t i = 0; partida && i < partida->GetNumJugadores(); ++i) {
        const JugadorPartidaRed* j = partida->GetJugador(i);
        const int32_t y = Y_JUGADORES + kSeparacionLobby * i;
        if (fuenteBotones.GetFuente())
            PintaTextoLobby(fuenteBotones, lienzo, kXNombreVersus, y, j->nombre.c_str(), kBlancoLobby);
        if (j->color >= 0)
            lienzo.RellenaRect({kXCuadroVersus, y, kLadoCuadroLobby, kLadoCuadroLobby},
                               PartidaRed::GetColorJugador(j->color), kModoLobby);
        if (fuenteTexto.GetFuente())
            PintaTextoLobby(fuenteTexto, lienzo, kXLadoVersus, y, TextoLobby(j->valor != 0 ? "BALE" : "BALI"),
                            j->valor != 0 ? kRojoVersus : kVerdeVersus);
    }
    V_Ventana::Pinta(lienzo);
    if (partida) partida->PintaAvisos(lienzo);
}
