#include "net/PartidaRed.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "data/TablaTextos.h"
#include "net/MisionesRed.h"
#include "utils/EventoInput.h"
#include "utils/FuenteVentana.h"

const ColorJugadorRed ColoresJugadorRed[kNumColoresRed] = {
    {0xF800, "grande_rojo", "peque_rojo"},     {2016, "grande_verde", "peque_verde"},
    {31, "grande_azul", "peque_azul"},         {0xFFE0, "grande_amarillo", "peque_amarillo"},
    {63519, "grande_rosa", "peque_rosa"},      {2047, "grande_celeste", "peque_celeste"},
    {0xFFFF, "grande_blanco", "peque_blanco"}, {1040, "grande_marino", "peque_marino"},
};

namespace {

const ColorJugadorRed& Color(int32_t indice)
{
    return ColoresJugadorRed[indice >= 0 && indice < kNumColoresRed ? indice : 0];
}

std::string Corta(const std::string& texto, size_t maximo) { return texto.substr(0, maximo); }

const char* Texto(const char* id)
{
    const char* texto = g_TablaTextos != nullptr ? g_TablaTextos->GetTextoNombre(id) : nullptr;
    return texto != nullptr ? texto : "";
}

constexpr int32_t kXChat = 50, kYChat = 380, kSeparacionChat = 20;
constexpr uint16_t kBlanco = 0xFFFF, kNegro = 0;
constexpr uint32_t kModoSolido = 1;

}  // namespace

PartidaRed::PartidaRed(ConexionRed& conexion, const MisionesRed* misiones, std::function<void(const char*)> errorFatal)
    : conexion(conexion), misiones(misiones), errorFatal(std::move(errorFatal))
{}

PartidaRed::~PartidaRed() { CierraVolcado(); }

int32_t PartidaRed::CargaLibreria()
{
    marcoAviso = nullptr;
    libreria.reset();
    auto nueva = std::make_unique<GELibreriaGrafica>();
    if (nueva->Carga(kLibreria) != 0) return 1;
    nueva->CalculaPaletas(g_FormatoRGB565);
    marcoAviso = nueva->BuscaImagen("VENTANA_POPUP");
    libreria = std::move(nueva);
    return 0;
}

// ---- Connecting and sessions ----

int32_t PartidaRed::Conecta(int32_t indice, const char* direccion)
{
    LimpiaChat();
    int32_t resultado = conexion.ConectaProveedorIndice(indice, direccion);
    if (resultado == 0) resultado = conexion.BuscaSesiones();
    if (resultado == 0) return 0;
    conexion.Cierra();
    conexion.Crea();
    return resultado;
}

int32_t PartidaRed::PonTituloPartida(bool crear, int32_t indice, int32_t mision, const char* nombrePerfil)
{
    const std::string nombre = nombrePerfil != nullptr ? nombrePerfil : "";
    if (crear) {
        quicksavesIguales = false;
        const std::string titulo = Corta("(" + nombre + ")", kMaxNombre);
        return conexion.CreaSesion(titulo.c_str(), nombre.c_str(), static_cast<uint32_t>(mision),
                                   static_cast<uint32_t>(comprobacion1), static_cast<uint32_t>(comprobacion2));
    }
    return conexion.UneSesion(indice, nombre.c_str());
}

int32_t PartidaRed::PonTituloMision(int32_t mision, const char* nombrePerfil)
{
    int32_t resultado = 1;
    if (anfitrionLinea)
        resultado = PonTituloPartida(true, 0, mision, nombrePerfil);
    else if (conexion.GetNumSesiones() > 0)
        resultado = PonTituloPartida(false, 0, mision, nombrePerfil);
    else
        return 1;  // nothing found yet: the caller searches again
    if (resultado != 0 && errorFatal) errorFatal("ECON");
    return resultado;
}

int32_t PartidaRed::IniciaLobby(const OpcionesLobbyRed& o)
{
    if (o.playername == 0) return 0;
    const bool valida = o.playername == 1 && o.leidas && (o.ip == 1) != (o.host == 1) && o.ip + o.host == 1 &&
                        !o.nombre.empty() && (o.host == 1 || !o.direccion.empty());
    if (valida) {
        desdeLinea = true;
        anfitrionLinea = o.host == 1;
        nombreLinea = Corta(o.nombre, kMaxNombre);
        direccionLinea = Corta(o.direccion, kMaxNombre);
        LimpiaAvisos();
        if (conexion.Crea() == 0 && conexion.ConectaProveedor(ConexionRed::PROVEEDOR_TCPIP_REMOTO,
                                                              anfitrionLinea ? "" : direccionLinea.c_str()) == 0) {
            if (!anfitrionLinea) conexion.BuscaSesiones();
            return 0;
        }
    }
    if (errorFatal) errorFatal("ECON");
    return 1;
}

void PartidaRed::Desconecta()
{
    LimpiaAvisos();
    conexion.Crea();
}

void PartidaRed::Cierra()
{
    GestorMensajesRed* gestor = conexion.GetGestor();
    if (gestor != nullptr && !gestor->IsPerdido()) gestor->SesionPerdida();
}

int32_t PartidaRed::GetMisionRed() const
{
    const int64_t indice = conexion.GetSesionActual().usuario[0];
    if (misiones == nullptr || indice < 0 || indice >= misiones->GetNumMisiones()) return -1;
    return static_cast<int32_t>(indice);
}

// ---- Players ----

void PartidaRed::ActualizaJugadores()
{
    GestorMensajesRed* gestor = conexion.GetGestor();
    std::vector<JugadorPartidaRed> nuevos;
    for (int32_t i = 0; gestor != nullptr && i < gestor->GetNumJugadores(); ++i) {
        const JugadorRed* j = gestor->GetJugador(i);
        JugadorPartidaRed r;
        r.nombre = j->nombre;
        r.id = j->id;
        for (const JugadorPartidaRed& viejo : jugadores) {
            if (viejo.id != r.id) continue;
            r.color = viejo.color;
            r.valor = viejo.valor;
            r.personajes = viejo.personajes;
            r.quicksaveConocido = viejo.quicksaveConocido;
            r.misionQuicksave = viejo.misionQuicksave;
            r.idQuicksave = viejo.idQuicksave;
        }
        nuevos.push_back(std::move(r));
    }
    if (gestor != nullptr) gestor->LimpiaJugadoresCambiados();
    jugadores = std::move(nuevos);
    CompruebaQuicksaves();
    if (conexion.IsAnfitrion()) AsignaColores();
}

const JugadorPartidaRed* PartidaRed::BuscaJugador(uint32_t id) const
{
    for (const JugadorPartidaRed& j : jugadores)
        if (j.id == id) return &j;
    return nullptr;
}

const JugadorPartidaRed* PartidaRed::GetJugador(int32_t indice) const
{
    return indice >= 0 && indice < GetNumJugadores() ? &jugadores[indice] : nullptr;
}

void PartidaRed::SetColorJugador(const MensajeRed& mensaje)
{
    if (mensaje.GetTipo() != SET_COLOR_JUGADOR) return;
    const int32_t color = mensaje.Get32(5);
    if (color < 0 || color >= kNumColoresRed) return;
    if (auto* j = const_cast<JugadorPartidaRed*>(BuscaJugador(static_cast<uint32_t>(mensaje.Get32(1)))))
        j->color = color;
}

void PartidaRed::SetDatosJugador(const MensajeRed& mensaje)
{
    if (mensaje.GetTipo() != SET_DATOS_JUGADOR) return;
    if (!mensaje.IsConfirmado()) {
        // A request: the host confirms it for its sender and passes it on.
        if (!conexion.IsAnfitrion() || GetGestor() == nullptr) return;
        auto confirmado = MensajeRed::DatosJugador(mensaje.GetEmisor(), mensaje.Get32(5));
        confirmado->SetConfirmado(true);
        GetGestor()->EnviaATodos(*confirmado);
        return;
    }
    if (auto* j = const_cast<JugadorPartidaRed*>(BuscaJugador(static_cast<uint32_t>(mensaje.Get32(1)))))
        j->valor = mensaje.Get32(5);
}

void PartidaRed::RecibeIdQuicksave(const MensajeRed& mensaje)
{
    if (mensaje.GetTipo() != SEND_ID_QUICKSAVE) return;
    auto* j = const_cast<JugadorPartidaRed*>(BuscaJugador(mensaje.GetEmisor()));
    if (j == nullptr) return;
    j->quicksaveConocido = true;
    j->idQuicksave = mensaje.GetIdQuicksave();
    j->misionQuicksave = mensaje.GetMisionQuicksave();
    CompruebaQuicksaves();
}

uint16_t PartidaRed::GetColorJugador(int32_t indice) { return Color(indice).rgb565; }
const char* PartidaRed::GetImagenGrande(int32_t indice) { return Color(indice).grande; }
const char* PartidaRed::GetImagenPequena(int32_t indice) { return Color(indice).pequena; }

bool PartidaRed::IsNombreValido(const char* texto)
{
    if (texto == nullptr) return false;
    while (*texto == ' ') ++texto;
    size_t n = 0;
    while (texto[n] != '\0' && texto[n] != ' ') ++n;
    return n >= 4;
}

void PartidaRed::CuentaPersonajes(const int32_t duenos[kNumPersonajesRed])
{
    for (JugadorPartidaRed& j : jugadores) {
        j.personajes = 0;
        for (int32_t i = 0; i < kNumPersonajesRed; ++i)
            if (duenos[i] >= 0 && static_cast<uint32_t>(duenos[i]) == j.id) ++j.personajes;
    }
}

void PartidaRed::SetQuicksavePerfil(const std::string& identidad, const std::string& mision)
{
    idQuicksavePerfil = identidad;
    misionQuicksavePerfil = mision;
    CompruebaQuicksaves();
}

void PartidaRed::CompruebaQuicksaves()
{
    const int32_t indice = GetMisionRed();
    const MisionRed* mision = indice >= 0 ? misiones->GetMision(indice) : nullptr;
    bool iguales = mision != nullptr && !misionQuicksavePerfil.empty() &&
                   strcasecmp(misionQuicksavePerfil.c_str(), mision->mision.c_str()) == 0;
    for (const JugadorPartidaRed& j : jugadores)
        iguales = iguales && j.quicksaveConocido &&
                  strcasecmp(j.misionQuicksave.c_str(), mision->mision.c_str()) == 0 &&
                  strcasecmp(j.idQuicksave.c_str(), idQuicksavePerfil.c_str()) == 0;
    quicksavesIguales = iguales;
}

void PartidaRed::AsignaColores()
{
    bool usado[kNumColoresRed] = {};
    for (const JugadorPartidaRed& j : jugadores)
        if (j.color >= 0 && j.color < kNumColoresRed) usado[j.color] = true;
    bool nuevo = false;
    for (JugadorPartidaRed& j : jugadores) {
        if (j.color >= 0) continue;
        for (int32_t c = 0; c < kNumColoresRed; ++c) {
            if (usado[c]) continue;
            usado[c] = true;
            EnviaColor(j.id, c);
            nuevo = true;
            break;
        }
    }
    // A newcomer knows nobody's colour yet: the colours already held are sent again.
    if (nuevo)
        for (const JugadorPartidaRed& j : jugadores)
            if (j.color >= 0) EnviaColor(j.id, j.color);
}

bool PartidaRed::ProcesaMensaje(const MensajeRed& mensaje)
{
    switch (mensaje.GetTipo()) {
    case SET_COLOR_JUGADOR: SetColorJugador(mensaje); return true;
    case SET_DATOS_JUGADOR: SetDatosJugador(mensaje); return true;
    case SEND_ID_QUICKSAVE: RecibeIdQuicksave(mensaje); return true;
    case CHAT: AnadeLineaChat(mensaje); return true;
    default: return false;
    }
}

// ---- Messages the screens send ----

void PartidaRed::EnviaColor(uint32_t jugador, int32_t color)
{
    if (GetGestor() != nullptr) GetGestor()->EnviaATodos(*MensajeRed::ColorJugador(jugador, color));
}

void PartidaRed::EnviaDatosPartida(uint8_t seleccion, int32_t valor, const int32_t* duenos)
{
    if (GetGestor() == nullptr) return;
    GetGestor()->EnviaATodos(
        *MensajeRed::DatosPartida(seleccion, valor, duenos, comprobacion1, comprobacion2, quicksavesIguales));
}

void PartidaRed::EnviaAliadoEscogido(int32_t personaje)
{
    if (GetGestor() != nullptr) GetGestor()->Envia(*MensajeRed::AliadoEscogido(personaje));
}

void PartidaRed::EnviaIdJugador(int32_t valor)
{
    if (GetGestor() != nullptr) GetGestor()->Envia(*MensajeRed::DatosJugador(conexion.GetIdLocal(), valor));
}

void PartidaRed::EnviaPar(uint32_t jugador, int32_t valor)
{
    if (GetGestor() == nullptr) return;
    auto m = MensajeRed::DatosJugador(jugador, valor);
    m->SetConfirmado(true);
    GetGestor()->EnviaATodos(*m);
}

std::string PartidaRed::IdentidadQuicksave(const std::string& perfil, const char* fecha, const char* hora)
{
    std::string id = perfil;
    id += fecha != nullptr ? fecha : "";
    id += hora != nullptr ? hora : "";
    if (id.size() > kMaxIdQuicksave) id.resize(kMaxIdQuicksave);
    return id;
}

void PartidaRed::EnviaIdQuicksave()
{
    std::string identidad, mision;
    if (juego != nullptr && juego->GetQuicksavePerfil(identidad, mision)) SetQuicksavePerfil(identidad, mision);
    if (GetGestor() != nullptr) GetGestor()->Envia(*MensajeRed::IdQuicksave(idQuicksavePerfil, misionQuicksavePerfil));
}

void PartidaRed::EnviaMensajeJugador(const std::string& texto)
{
    GestorMensajesRed* gestor = GetGestor();
    if (gestor == nullptr) return;
    auto m = MensajeRed::Chat(texto);
    gestor->DifundeSinCopia(*m);
    gestor->EncolaLocal(*m);
}

void PartidaRed::EmpiezaPartida(uint8_t modo)
{
    GestorMensajesRed* gestor = GetGestor();
    if (gestor == nullptr || !conexion.IsAnfitrion()) return;
    gestor->CierraSesion();
    gestor->EnviaATodos(*MensajeRed::EmpezarPartida(modo));
    gestor->LimpiaSincronizacion();
}

// ---- Chat and notices ----

bool PartidaRed::EnviaLineaTecleada(const std::string& texto)
{
    const bool envia = texto.size() > 1 || (texto.size() == 1 && texto[0] != ' ');
    if (!envia) return false;
    GestorMensajesRed* gestor = GetGestor();
    const int32_t local = gestor != nullptr ? gestor->BuscaJugador(conexion.GetIdLocal()) : -1;
    const std::string nombre = local >= 0 ? gestor->GetJugador(local)->nombre : "";
    EnviaMensajeJugador(nombre + ": " + texto);
    return true;
}

void PartidaRed::AnadeLineaChat(const MensajeRed& mensaje)
{
    if (mensaje.GetTipo() != CHAT) return;
    if (numLineas == kLineasChat) {
        for (int32_t i = 1; i < kLineasChat; ++i) chat[i - 1] = chat[i];
        --numLineas;
    }
    chat[numLineas++] = Corta(mensaje.GetTexto(), kMaxLineaChat);
    ++recibidas;
    if (!chatAbierto) cuentaLinea = kDuracionLineaChat;
}

void PartidaRed::LimpiaChat()
{
    for (std::string& l : chat) l.clear();
    numLineas = 0;
    recibidas = 0;
    cuentaLinea = 0;
}

void PartidaRed::AvanzaChat()
{
    if (cuentaLinea > 0) --cuentaLinea;
    if (cuentaAviso > 0 && --cuentaAviso == 0) avisoTemporal.clear();
}

void PartidaRed::PonAvisoTemporal(const char* id, int32_t cuenta)
{
    avisoTemporal = id != nullptr ? Corta(id, 4) : "";
    cuentaAviso = cuenta;
}

void PartidaRed::LimpiaAvisos()
{
    avisoTemporal.clear();
    cuentaAviso = 0;
}

// ---- The chat input and the drawing of the chat and the notices ----

void PartidaRed::SetFuentes(const FuenteVentana* chat, const FuenteVentana* avisos)
{
    fuenteAvisos = avisos;
    if (chat == fuenteChat && entrada.IsInicializada()) return;
    fuenteChat = chat;
    const std::string texto = entrada.IsInicializada() ? entrada.GetTexto() : " ";
    entrada.Inicializa(chat, kXEntrada, kYEntrada, kMaxEntrada, kAnchoEntrada, texto.c_str(), kColorChat, false);
}

void PartidaRed::AbreChat()
{
    chatAbierto = true;
    entrada.SetTexto(" ");
}

void PartidaRed::CierraChat() { chatAbierto = false; }

bool PartidaRed::ProcesaTeclaChat(const EventoInput& evento)
{
    if (!chatAbierto || (evento.tipo & EVT_GRUPO_TECLADO) == 0) return false;
    const int32_t resultado = entrada.ProcesaTecla(evento, nullptr);
    if (resultado == LineaEdicion::RESULTADO_ENTER) {
        EnviaLineaTecleada(entrada.GetTexto());
        CierraChat();
    } else if (resultado == LineaEdicion::RESULTADO_ESC) {
        CierraChat();
    }
    return true;
}

std::vector<std::string> PartidaRed::PartirLineas(const FuenteVentana& fuente, const std::string& texto, int32_t limite)
{
    std::vector<std::string> lineas;
    std::string linea;
    size_t inicio = 0;
    while (inicio <= texto.size()) {
        size_t fin = texto.find(' ', inicio);
        if (fin == std::string::npos) fin = texto.size();
        const std::string palabra = texto.substr(inicio, fin - inicio);
        inicio = fin + 1;
        if (linea.empty()) {
            linea = palabra;
        } else if (fuente.GetAnchoTexto((linea + " " + palabra).c_str()) < limite) {
            linea += " " + palabra;
        } else {
            lineas.push_back(linea);
            linea = palabra;
        }
    }
    if (!linea.empty()) lineas.push_back(linea);
    return lineas;
}

void PartidaRed::PintaAviso(GELienzo& lienzo, const char* id)
{
    const int32_t anchoMarco = marcoAviso != nullptr ? marcoAviso->GetAncho() : 0;
    const int32_t altoMarco = marcoAviso != nullptr ? marcoAviso->GetAlto() : 0;
    const int32_t izquierda = lienzo.ancho / 2 - anchoMarco / 2;
    const int32_t arriba = lienzo.alto / 2 - altoMarco / 2;
    if (marcoAviso != nullptr)
        lienzo.PintaImagen(izquierda, arriba, marcoAviso, 0, marcoAviso->paleta, kModoSolido, 32);
    if (fuenteAvisos == nullptr || id == nullptr) return;
    const int32_t limite = anchoMarco - 50;
    int32_t y = arriba + 35;
    for (const std::string& linea : PartirLineas(*fuenteAvisos, Texto(id), limite)) {
        const int32_t hueco = std::max(0, (limite - fuenteAvisos->GetAnchoTexto(linea.c_str())) / 2);
        fuenteAvisos->PintaTexto(lienzo, izquierda + 25 + hueco, y, linea.c_str(), kNegro, kModoSolido);
        y += fuenteAvisos->GetAltoLinea() + 1;
    }
}

void PartidaRed::PintaAvisoTemporal(GELienzo& lienzo)
{
    if (cuentaAviso <= 0) return;
    PintaAviso(lienzo, avisoTemporal.c_str());
    if (--cuentaAviso == 0) avisoTemporal.clear();
}

// The world check's verdict: a magenta banner while the peers differ; "SINC OK" in the special mode.
void PartidaRed::PintaSincronizacion(GELienzo& lienzo)
{
    constexpr uint16_t kMagenta = 0xF81F, kAmarillo = 0xFFE0, kVerde = 0x07E0;
    constexpr uint32_t kModoCaja = 3;
    const FuenteVentana* fuente = fuenteChat != nullptr ? fuenteChat : fuenteAvisos;
    if (desincronizado) {
        lienzo.RellenaRect(GERect{0, 0, 230, 40}, kMagenta, kModoCaja);
        if (fuente != nullptr) fuente->PintaTexto(lienzo, 8, 15, "!!!!DES-SINCRONIZACION!!!!", kAmarillo, kModoSolido);
    } else if (usarCRC && modoEspecial && fuente != nullptr) {
        fuente->PintaTexto(lienzo, 0, 0, "SINC OK", kVerde, kModoSolido);
    }
}

void PartidaRed::PintaEstadisticas(GELienzo& lienzo, bool conColchon, int32_t altoPantalla)
{
    constexpr uint16_t kRojo = 0xF800, kBlanco = 0xFFFF;
    const FuenteVentana* fuente = fuenteAvisos != nullptr ? fuenteAvisos : fuenteChat;
    if (fuente == nullptr) return;
    char texto[128];
    if (duracionVuelta > 0) {
        const double ms = duracionVuelta;
        std::snprintf(texto, sizeof texto, "FPSRED: %3.2f ( %3.2f ms) VR: %d %s", 1000.0 / ms, ms, ejecutadas,
                      IsServidor() ? "SERV" : " ");
        fuente->PintaTexto(lienzo, 300, altoPantalla - 20, texto, kRojo, kModoSolido);
    }
    if (!conColchon) return;
    std::snprintf(texto, sizeof texto, "\t090TicksColchon:\t990 %d", colchon);
    fuente->PintaTexto(lienzo, 0, 0, texto, kBlanco, kModoSolido);
}

void PartidaRed::PintaAvisos(GELienzo& lienzo)
{
    GestorMensajesRed* gestor = GetGestor();
    if (gestor != nullptr && gestor->IsPerdido()) PintaAviso(lienzo, "COLO");
    PintaAvisoTemporal(lienzo);
}

void PartidaRed::PintaEstado(GELienzo& lienzo)
{
    if (avisoPausa) PintaAviso(lienzo, "GAPA");
    GestorMensajesRed* gestor = GetGestor();
    if (gestor != nullptr && gestor->IsPerdido()) PintaAviso(lienzo, "COLO");
    if (esperando) PintaAviso(lienzo, bloqueado ? "ESMU" : "ESPL");
    PintaAvisoTemporal(lienzo);
    PintaSincronizacion(lienzo);
    const int32_t alto = fuenteChat != nullptr ? fuenteChat->GetAltoLinea() : 0;
    if (fuenteChat != nullptr && chatAbierto) {
        for (int32_t i = 0; i < numLineas; ++i)
            fuenteChat->PintaTexto(lienzo, kXChat, kYChat + i * kSeparacionChat + alto, chat[i].c_str(), kColorChat,
                                   kModoSolido);
    } else if (cuentaLinea > 0) {
        if (fuenteChat != nullptr && numLineas > 0)
            fuenteChat->PintaTexto(lienzo, kXChat, kYChat + alto, chat[numLineas - 1].c_str(), kColorChat, kModoSolido);
        --cuentaLinea;
    }
    if (!chatAbierto || fuenteChat == nullptr) return;
    // The prompt on the input line's own row.
    const char* indicador = Texto("CCHA");
    fuenteChat->PintaTexto(lienzo, kXEntrada - fuenteChat->GetAnchoTexto(indicador),
                           kYEntrada + fuenteChat->GetDesplazamientoComun(), indicador, kBlanco, kModoSolido);
    entrada.Pinta(lienzo);
}

// ---- Trace dump ----

bool PartidaRed::AbreVolcado(const std::string& ruta)
{
    CierraVolcado();
    volcado = std::fopen(ruta.c_str(), "wb");
    if (volcado == nullptr) return false;
    bufferVolcado.reserve(kTamanoVolcado);
    return true;
}

std::string PartidaRed::ConvierteVolcado(const char* texto)
{
    std::string salida;
    for (const char* p = texto; p != nullptr && *p != '\0'; ++p) {
        switch (*p) {
        case '.': salida += ','; break;
        case '?': salida += static_cast<char>(0xBF); break;
        case '\n': salida += "\r\n"; break;
        case '\r':
            salida += "\r\n";
            if (p[1] == '\n') ++p;
            break;
        default: salida += *p;
        }
    }
    return salida;
}

void PartidaRed::EscribeVolcado(const char* texto)
{
    if (volcado == nullptr || texto == nullptr || texto[0] == '\0') return;
    const std::string convertido = ConvierteVolcado(texto);
    if (bufferVolcado.size() + convertido.size() > kTamanoVolcado) VuelcaBuffer();
    if (convertido.size() <= kTamanoVolcado)
        bufferVolcado.insert(bufferVolcado.end(), convertido.begin(), convertido.end());
}

void PartidaRed::VuelcaBuffer()
{
    if (volcado != nullptr && !bufferVolcado.empty())
        std::fwrite(bufferVolcado.data(), 1, bufferVolcado.size(), volcado);
    bufferVolcado.clear();
}

void PartidaRed::CierraVolcado()
{
    if (volcado == nullptr) return;
    VuelcaBuffer();
    std::fclose(volcado);
    volcado = nullptr;
    bufferVolcado = std::vector<char>();
}
