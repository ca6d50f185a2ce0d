#include "frontend/Briefing/OrdenesBriefing.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "base/CompararTextos.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"
#include "data/TablaTextos.h"
#include "frontend/Briefing/EntornoOrdenes.h"
#include "platform/Plataforma.h"

namespace {

// The orders of a list run with no game behind them: no viewer to select, move or stop.
class EntornoOrdenesVacio final : public EntornoOrdenes {
public:
    void SeleccionaPrimerVisor() override {}
    bool IsActivoMoviendo() override { return false; }
    void DetieneActivo() override {}
};

EntornoOrdenesVacio s_entornoOrdenesVacio;

const char* const kPalabrasOrdenes[OrdenesBriefing::NUM_TIPOS_ORDEN] = {
    "ESPERAR_TIEMPO",
    "ESPERAR_EVENTO",
    "ESPERAR_BICHO_EN_SECTOR",
    "ESPERAR_BICHO_CERCA_POS",
    "ESPERAR_BICHO_MUERTO",
    "ESPERAR_FIN_WAV",
    "LANZAR_EVENTO",
    "GLOG",
    "SELECCIONAR_VISOR",
    "ENGANCHA_VISOR_EN_BICHO",
    "VISOR_VE_A_POS",
    "VISOR_PON_EN_POS",
    "DESENGANCHA_VISOR",
    "SET_FORMATO_VISORES",
    "SET_ZOOM_VISOR",
    "SET_NEXT_CAMARA_VISOR",
    "SET_PREV_CAMARA_VISOR",
    "SET_FLAG_INTENDENCIA",
    "NOTIFICA_BRIEFING",
    "SI_CONTROLA",
    "NO_CONTROLA",
    "PON_MARCA_GRAFICA",
    "QUITA_MARCA_GRAFICA",
    "PON_TEXTO",
    "QUITA_TEXTO",
    "LANZAR_WAV",
    "LANZAR_WAV_LOOP",
    "FINALIZAR_WAV",
};

void AvisaOrdenes(const char* fichero, const char* motivo, const char* detalle = "")
{
    char texto[600];
    std::snprintf(texto, sizeof texto, "Orders %s: %s%s\n", fichero ? fichero : "", motivo, detalle ? detalle : "");
    plataforma::SalidaDepuracion(texto);
}

// A token as text: false when it is longer than a token may be (it is refused, not cut).
bool LeeTokenOrden(const NodoDatos* token, char salida[OrdenesBriefing::MAX_TOKEN + 1])
{
    char buffer[OrdenesBriefing::MAX_TOKEN + 2];
    buffer[0] = '\0';
    if (token) token->ValorCadena(buffer, int32_t(sizeof buffer));
    if (std::strlen(buffer) > OrdenesBriefing::MAX_TOKEN) return false;
    std::memcpy(salida, buffer, std::strlen(buffer) + 1);
    return true;
}

bool IsSeparadorOrden(const NodoDatos* token)
{
    if (token == nullptr || token->GetNumHijos() != 0) return false;
    char texto[OrdenesBriefing::MAX_TOKEN + 1];
    return LeeTokenOrden(token, texto) && std::strcmp(texto, "$") == 0;
}

bool IsListaOrden(const NodoDatos* token) { return token && token->GetNumHijos() > 0; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Elements

ElementoOrden::ElementoOrden(const char* texto)
{
    // The loader refuses longer names; one given here otherwise is cut.
    if (texto && std::snprintf(nombre, sizeof nombre, "%s", texto) >= int(sizeof nombre)) nombre[MAX_NOMBRE] = '\0';
}

MarcaGrafica::MarcaGrafica(const char* nombre, EntornoOrdenes& entorno, Bicho* bicho, const float p[3],
                           int32_t escenario)
    : ElementoOrden(nombre), entorno(entorno), bicho(bicho), punto{p[0], p[1], p[2]}, escenario(escenario)
{}

bool MarcaGrafica::GetSitio(int32_t& escenarioSalida, float puntoSalida[3]) const
{
    if (bicho) {
        escenarioSalida = entorno.GetEscenarioBicho(bicho);
        entorno.GetPosicionBicho(bicho, puntoSalida);
        return true;
    }
    // A mark on a creature that was not found stands nowhere.
    if (escenario < 0) return false;
    escenarioSalida = escenario;
    puntoSalida[0] = punto[0], puntoSalida[1] = punto[1], puntoSalida[2] = punto[2];
    return true;
}

void MarcaGrafica::Pinta(GELienzo& lienzo)
{
    int32_t e = -1;
    float p[3];
    int32_t pantalla[2];
    if (!GetSitio(e, p) || !entorno.ProyectaEnActivo(e, p, pantalla)) return;
    const uint32_t color = lienzo.GetColor(255, 0, 0);
    const int32_t x = pantalla[0], y = pantalla[1];
    lienzo.PintaLinea(x - BRAZO, y - BRAZO, x + BRAZO, y + BRAZO, color, 1);
    lienzo.PintaLinea(x + BRAZO, y - BRAZO, x - BRAZO, y + BRAZO, color, 1);
}

TextoOrden::TextoOrden(const char* nombre, const char* texto, GEFuente* fuente)
    : ElementoOrden(nombre), texto(texto ? texto : ""), fuente(fuente)
{}

void TextoOrden::Pinta(GELienzo& lienzo)
{
    if (fuente == nullptr) return;
    lienzo.PintaTexto(fuente, POSICION[0], POSICION[1], lienzo.GetColor(255, 0, 0), texto.c_str(), 1);
}

SonidoOrden::SonidoOrden(const char* nombre, EntornoOrdenes& entorno, uint32_t manejador, bool bucle)
    : ElementoOrden(nombre), entorno(entorno), manejador(manejador), bucle(bucle)
{}

SonidoOrden::~SonidoOrden()
{
    if (manejador != 0 && entorno.IsSonidoActivo(manejador, bucle)) entorno.ParaSonido(manejador, bucle);
}

bool SonidoOrden::IsTerminado() { return manejador == 0 || !entorno.IsSonidoActivo(manejador, bucle); }

// ---------------------------------------------------------------------------------------------
// The order list

OrdenesBriefing::OrdenesBriefing(EntornoOrdenes* entorno) : entorno(entorno ? entorno : &s_entornoOrdenesVacio) {}

OrdenesBriefing::~OrdenesBriefing() { Vacia(); }

int32_t OrdenesBriefing::BuscaPalabra(const char* palabra)
{
    for (int32_t i = 0; i < NUM_TIPOS_ORDEN; ++i)
        if (IgualesSinMayusculas(palabra, kPalabrasOrdenes[i])) return i;
    return -1;
}

int32_t OrdenesBriefing::GetArgumentosMinimos(int32_t tipo)
{
    switch (tipo) {
    case ESPERAR_BICHO_EN_SECTOR:
    case ESPERAR_BICHO_CERCA_POS:
    case PON_MARCA_GRAFICA:
    case PON_TEXTO:
    case LANZAR_WAV:
    case LANZAR_WAV_LOOP: return 2;
    case SELECCIONAR_VISOR:
    case DESENGANCHA_VISOR:
    case SET_NEXT_CAMARA_VISOR:
    case SET_PREV_CAMARA_VISOR:
    case SI_CONTROLA:
    case NO_CONTROLA: return 0;
    default: return 1;
    }
}

void OrdenesBriefing::Vacia()
{
    BorraElementos();
    ordenes.clear();
}

void OrdenesBriefing::BorraElementos() { elementos.clear(); }

void OrdenesBriefing::Termina()
{
    terminado = 1;
    BorraElementos();
}

int32_t OrdenesBriefing::Carga(const char* nombre)
{
    Vacia();
    cargado = enMarcha = terminado = esperando = 0;
    if (nombre == nullptr || g_GestorFicherosDatos == nullptr) return 1;
    const std::string ruta = std::string(kCarpeta) + nombre;
    if (ruta.size() > MAX_RUTA) {
        AvisaOrdenes(nombre, "the name is longer than a path may be");
        return 1;
    }
    if (!IsNombreDatosSeguro(nombre)) {
        AvisaOrdenes(ruta.c_str(), "the name leaves the data folder");
        return 1;
    }
    FicheroDatos* fichero = g_GestorFicherosDatos->Carga(ruta.c_str(), nullptr);
    if (fichero == nullptr) {
        AvisaOrdenes(ruta.c_str(), "the file cannot be read");
        return 1;
    }
    const int32_t resultado = CargaRaiz(fichero->GetRaiz(), ruta.c_str());
    g_GestorFicherosDatos->LiberaFichero(fichero);
    return resultado;
}

int32_t OrdenesBriefing::CargaRaiz(const NodoDatos* raiz, const char* nombre)
{
    Vacia();
    cargado = enMarcha = terminado = esperando = 0;
    cuentaEspera = 0;
    actual = 0;
    briefing[0] = '\0';
    if (raiz == nullptr) return 1;
    const NodoDatos* lista = raiz->GetHijo("ORDENES");
    const NodoDatos* nodoBriefing = raiz->GetHijo("BRIEFING");
    if (lista == nullptr || nodoBriefing == nullptr) {
        AvisaOrdenes(nombre, "ORDENES and BRIEFING are both required");
        return 1;
    }
    if (!LeeTokenOrden(nodoBriefing, briefing)) {
        AvisaOrdenes(nombre, "the BRIEFING name is too long");
        briefing[0] = '\0';
        return 1;
    }

    // Where each order's keyword is: the token after each "$".
    const int32_t numTokens = lista->GetNumHijos();
    std::vector<int32_t> inicios;
    for (int32_t i = 0; i < numTokens; ++i)
        if (IsSeparadorOrden(lista->GetHijoIndice(i))) inicios.push_back(i + 1);
    ordenes.reserve(inicios.size());
    for (size_t n = 0; n < inicios.size(); ++n) {
        const int32_t fin = n + 1 < inicios.size() ? inicios[n + 1] - 1 : numTokens;
        if (!LeeOrden(lista, inicios[n], fin - inicios[n], nombre)) {
            Vacia();
            briefing[0] = '\0';
            return 1;
        }
    }
    cargado = 1;
    return 0;
}

bool OrdenesBriefing::LeePosicion(const NodoDatos* token, Orden& orden, const char* fichero)
{
    if (token == nullptr || token->GetNumHijos() < 4) {
        AvisaOrdenes(fichero, "a position needs x, y, z and a scenario");
        return false;
    }
    for (int32_t i = 0; i < 3; ++i) orden.punto[i] = token->GetHijoIndice(i)->ValorFloat();
    char escenario[MAX_TOKEN + 1];
    if (!LeeTokenOrden(token->GetHijoIndice(3), escenario)) {
        AvisaOrdenes(fichero, "a scenario name is too long");
        return false;
    }
    orden.escenario = entorno->GetNumEscenario(escenario);
    if (orden.escenario < 0) {
        AvisaOrdenes(fichero, "unknown scenario ", escenario);
        return false;
    }
    orden.poligono = entorno->GetPoligonoBajoPunto(orden.escenario, orden.punto);
    if (orden.poligono == nullptr) {
        AvisaOrdenes(fichero, "no floor under a position in ", escenario);
        return false;
    }
    orden.conPosicion = true;
    return true;
}

bool OrdenesBriefing::LeeOrden(const NodoDatos* lista, int32_t inicio, int32_t numTokens, const char* fichero)
{
    char palabra[MAX_TOKEN + 1] = {};
    const int32_t tipo =
        numTokens > 0 && LeeTokenOrden(lista->GetHijoIndice(inicio), palabra) ? BuscaPalabra(palabra) : -1;
    if (tipo < 0) {
        AvisaOrdenes(fichero, "unknown order ", palabra);
        return false;
    }
    const int32_t numArgumentos = numTokens - 1;
    if (numArgumentos < GetArgumentosMinimos(tipo)) {
        AvisaOrdenes(fichero, "too few arguments for ", kPalabrasOrdenes[tipo]);
        return false;
    }
    Orden orden;
    orden.tipo = tipo;
    const NodoDatos* a0 = numArgumentos > 0 ? lista->GetHijoIndice(inicio + 1) : nullptr;
    const NodoDatos* a1 = numArgumentos > 1 ? lista->GetHijoIndice(inicio + 2) : nullptr;
    char texto[MAX_TOKEN + 1] = {};
    // A name argument that is too long is refused, not cut into another name.
    auto nombre = [&](const NodoDatos* token, char* salida) {
        if (LeeTokenOrden(token, salida)) return true;
        AvisaOrdenes(fichero, "a name is too long in ", kPalabrasOrdenes[tipo]);
        return false;
    };
    auto bicho = [&](const NodoDatos* token) {
        if (!nombre(token, texto)) return false;
        orden.bicho = entorno->BuscaBicho(texto);
        return true;
    };
    auto bichoOPosicion = [&](const NodoDatos* token) {
        return IsListaOrden(token) ? LeePosicion(token, orden, fichero) : bicho(token);
    };

    switch (tipo) {
    case ESPERAR_TIEMPO:
    case SET_FORMATO_VISORES: orden.entero = a0->ValorInt(); break;
    case SET_ZOOM_VISOR: orden.numero = a0->ValorFloat(); break;
    case ESPERAR_EVENTO:
    case LANZAR_EVENTO:
        if (!nombre(a0, texto)) return false;
        orden.identificador = TablaTextos::Identificador(texto);
        break;
    case ESPERAR_BICHO_EN_SECTOR:
    case ESPERAR_BICHO_CERCA_POS:
        if (!bicho(a0) || !LeePosicion(a1, orden, fichero)) return false;
        break;
    case ESPERAR_BICHO_MUERTO:
    case ENGANCHA_VISOR_EN_BICHO:
        if (!bicho(a0)) return false;
        break;
    case VISOR_VE_A_POS:
    case VISOR_PON_EN_POS:
        if (!bichoOPosicion(a0)) return false;
        break;
    case GLOG:
    case SET_FLAG_INTENDENCIA:
        // Read and kept for nothing: a long text is no name, so it is not refused.
        if (!LeeTokenOrden(a0, orden.nombre)) orden.nombre[0] = '\0';
        break;
    case ESPERAR_FIN_WAV:
    case NOTIFICA_BRIEFING:
    case QUITA_MARCA_GRAFICA:
    case QUITA_TEXTO:
    case FINALIZAR_WAV:
        if (!nombre(a0, orden.nombre)) return false;
        break;
    case PON_MARCA_GRAFICA:
        if (!nombre(a0, orden.nombre) || !bichoOPosicion(a1)) return false;
        break;
    case PON_TEXTO:
        if (!nombre(a0, orden.nombre) || !nombre(a1, texto)) return false;
        orden.identificador = TablaTextos::Identificador(texto);
        break;
    case LANZAR_WAV:
    case LANZAR_WAV_LOOP:
        if (!nombre(a0, orden.nombre) || !nombre(a1, orden.fichero)) return false;
        break;
    default: break;
    }
    ordenes.push_back(orden);
    return true;
}

ElementoOrden* OrdenesBriefing::BuscaElemento(const char* nombre) const
{
    for (const auto& e : elementos)
        if (IgualesSinMayusculas(e->GetNombre(), nombre)) return e.get();
    return nullptr;
}

void OrdenesBriefing::BorraElemento(const char* nombre)
{
    for (auto it = elementos.begin(); it != elementos.end(); ++it)
        if (IgualesSinMayusculas((*it)->GetNombre(), nombre)) {
            elementos.erase(it);
            return;
        }
}

void OrdenesBriefing::EjecutaOrden(Orden& orden)
{
    EntornoOrdenes& e = *entorno;
    switch (orden.tipo) {
    case ESPERAR_TIEMPO: cuentaEspera = orden.entero; [[fallthrough]];
    case ESPERAR_EVENTO:
    case ESPERAR_BICHO_EN_SECTOR:
    case ESPERAR_BICHO_CERCA_POS:
    case ESPERAR_BICHO_MUERTO:
    case ESPERAR_FIN_WAV: esperando = 1; break;
    case LANZAR_EVENTO: e.LanzaEvento(orden.identificador); break;
    case SELECCIONAR_VISOR: e.SeleccionaPrimerVisor(); break;
    case ENGANCHA_VISOR_EN_BICHO:
        if (orden.bicho) e.SigueBichoActivo(orden.bicho);
        break;
    case VISOR_VE_A_POS: {
        float p[3] = {orden.punto[0], orden.punto[1], orden.punto[2]};
        if (!orden.conPosicion) {
            p[0] = p[1] = p[2] = 0.0f;
            if (orden.bicho) e.GetPosicionBicho(orden.bicho, p);
        }
        e.CentraActivo(p);
        esperando = 1;
        break;
    }
    case VISOR_PON_EN_POS:
        if (orden.conPosicion)
            e.SitiaActivo(orden.punto, orden.escenario);
        else if (orden.bicho)
            e.CentraEnBicho(orden.bicho);
        esperando = 1;
        break;
    case DESENGANCHA_VISOR: e.DetieneActivo(); break;
    case SET_FORMATO_VISORES: {
        const int32_t cero[4] = {0, 0, 0, 0};
        e.OrdenaYSitua(orden.entero, cero);
        break;
    }
    case SET_ZOOM_VISOR: e.SetZoomActivo(orden.numero); break;
    case SET_NEXT_CAMARA_VISOR: e.VistaSiguienteActivo(); break;
    case SET_PREV_CAMARA_VISOR: e.VistaAnteriorActivo(); break;
    case NOTIFICA_BRIEFING: e.NotificaPantalla(orden.nombre); break;
    case SI_CONTROLA: controlJugador = 1; break;
    case NO_CONTROLA: controlJugador = 0; break;
    case PON_MARCA_GRAFICA:
        elementos.push_back(std::make_unique<MarcaGrafica>(orden.nombre, e, orden.conPosicion ? nullptr : orden.bicho,
                                                           orden.punto, orden.conPosicion ? orden.escenario : -1));
        break;
    case PON_TEXTO:
        elementos.push_back(std::make_unique<TextoOrden>(orden.nombre, e.GetTexto(orden.identificador), e.GetFuente()));
        break;
    case LANZAR_WAV:
    case LANZAR_WAV_LOOP: {
        const bool bucle = orden.tipo == LANZAR_WAV_LOOP;
        uint32_t manejador = 0;
        if (IsNombreDatosSeguro(orden.fichero))
            manejador = e.TocaSonido(orden.fichero, bucle);
        else
            AvisaOrdenes(orden.fichero, "the sound's name leaves the data folder");
        elementos.push_back(std::make_unique<SonidoOrden>(orden.nombre, e, manejador, bucle));
        break;
    }
    case QUITA_MARCA_GRAFICA:
    case QUITA_TEXTO:
    case FINALIZAR_WAV: BorraElemento(orden.nombre); break;
    default: break;  // GLOG and SET_FLAG_INTENDENCIA change nothing
    }
}

bool OrdenesBriefing::CompruebaEspera(Orden& orden)
{
    EntornoOrdenes& e = *entorno;
    switch (orden.tipo) {
    case ESPERAR_TIEMPO: return --cuentaEspera > 0;
    case ESPERAR_EVENTO: return true;  // only the event ends it
    case ESPERAR_BICHO_EN_SECTOR: return !(orden.bicho && e.GetPoligonoBicho(orden.bicho) == orden.poligono);
    case ESPERAR_BICHO_CERCA_POS: {
        if (orden.bicho == nullptr || e.GetEscenarioBicho(orden.bicho) != orden.escenario) return true;
        float p[3];
        e.GetPosicionBicho(orden.bicho, p);
        const float dx = p[0] - orden.punto[0], dy = p[1] - orden.punto[1], dz = p[2] - orden.punto[2];
        return !(dx * dx + dy * dy + dz * dz < DISTANCIA_CERCA2);
    }
    case ESPERAR_BICHO_MUERTO: return !(orden.bicho && e.IsBichoMuerto(orden.bicho));
    case ESPERAR_FIN_WAV: {
        ElementoOrden* elemento = BuscaElemento(orden.nombre);
        if (elemento && !elemento->IsTerminado()) return true;
        BorraElemento(orden.nombre);
        return false;
    }
    case VISOR_VE_A_POS:
    case VISOR_PON_EN_POS: return e.IsActivoMoviendo();
    default: return false;
    }
}

void OrdenesBriefing::Actualiza()
{
    if (!cargado) return;
    for (size_t i = 0; i < elementos.size(); ++i) elementos[i]->Actualiza();
    if (!enMarcha) {
        actual = 0;
        esperando = 0;
        enMarcha = 1;
        terminado = 0;
        if (ordenes.empty())
            Termina();
        else
            EjecutaOrden(ordenes[0]);
        return;
    }
    if (terminado) return;
    if (esperando && CompruebaEspera(ordenes[size_t(actual)])) return;
    esperando = 0;
    ++actual;
    if (actual >= GetNumOrdenes()) {
        Termina();
        return;
    }
    EjecutaOrden(ordenes[size_t(actual)]);
}

void OrdenesBriefing::RecibeEvento(uint32_t codigo)
{
    if (!cargado || !esperando || terminado || actual < 0 || actual >= GetNumOrdenes()) return;
    const Orden& orden = ordenes[size_t(actual)];
    if (orden.tipo == ESPERAR_EVENTO && orden.identificador == codigo) esperando = 0;
}

void OrdenesBriefing::Pinta(GELienzo& lienzo)
{
    for (size_t i = 0; i < elementos.size(); ++i) elementos[i]->Pinta(lienzo);
}
