#include "Juego/Bichos/ComporInterruptor.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The longest value of a name list read: longer ones are cut to a name.
constexpr int32_t TAM_VALOR_NOMBRE = 100;
// The bytes that open and close the saved view.
constexpr uint8_t kMarcaVista[4] = {'I', 'N', 'F', 'O'};
// The fewest bytes a saved list entry takes (a reference's length).
constexpr uint64_t BYTES_MINIMOS_ENTRADA = 1;

void LeeNombres(const NodoDatos* nodo, const char* clave, std::vector<std::string>& nombres)
{
    const NodoDatos* lista = nodo->GetHijo(clave);
    for (int32_t i = 0; lista != nullptr && i < lista->GetNumHijos(); ++i) {
        const NodoDatos* hijo = lista->GetHijoIndice(i);
        if (hijo == nullptr) continue;
        char valor[TAM_VALOR_NOMBRE + 1] = {};
        hijo->ValorCadena(valor, sizeof valor);
        valor[ComporInterruptor::TAM_NOMBRE] = '\0';
        nombres.emplace_back(valor);
    }
}

// A four-character id from a text: its first four characters, the first in the top byte; 0 for
// an empty text.
uint32_t IdDeTexto(const char* texto)
{
    uint32_t id = 0;
    for (int32_t i = 0; i < 4; ++i) {
        const uint8_t c = texto != nullptr && texto[0] != '\0' ? uint8_t(*texto++) : 0;
        id = (id << 8) | c;
    }
    return id;
}

uint32_t LeeId(const NodoDatos* nodo, const char* clave)
{
    char texto[TAM_VALOR_NOMBRE + 1] = {};
    nodo->GetCadena(clave, texto, sizeof texto, "");
    return IdDeTexto(texto);
}

void LeeIds(const NodoDatos* nodo, const char* clave, std::vector<uint32_t>& ids)
{
    const NodoDatos* lista = nodo->GetHijo(clave);
    for (int32_t i = 0; lista != nullptr && i < lista->GetNumHijos(); ++i) {
        const NodoDatos* hijo = lista->GetHijoIndice(i);
        char texto[TAM_VALOR_NOMBRE + 1] = {};
        if (hijo != nullptr) hijo->ValorCadena(texto, sizeof texto);
        ids.push_back(IdDeTexto(texto));
    }
}

uint32_t AnguloDe(const NodoDatos* nodo, const char* clave)
{
    const NodoDatos* hijo = nodo->GetHijo(clave);
    return hijo != nullptr ? hijo->ComoAngulo() : 0;
}

bool Contiene(const std::vector<uint32_t>& ids, uint32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

const DatosInterruptor* DatosDe(const Bicho* b)
{
    if (b == nullptr || b->GetTipoCompor() != TIPO_COMPOR_INTERRUPTOR) return nullptr;
    return static_cast<const DatosInterruptor*>(b->GetDatosTipo());
}

// A saved count: 4 bytes, refused when more entries than bytes remain.
bool CargaCuenta(int32_t d, uint32_t& n, size_t tamano, FlujoGrabaCarga* f)
{
    if (d == GRABA) n = uint32_t(tamano);
    if (GrabaCargaValor(d, &n, f) != 0) return false;
    return d == GRABA || uint64_t(n) <= f->GetRestantes() / BYTES_MINIMOS_ENTRADA;
}

bool SerializaBichos(int32_t d, std::vector<Bicho*>& lista, FlujoGrabaCarga* f)
{
    uint32_t n = 0;
    if (!CargaCuenta(d, n, lista.size(), f)) return false;
    if (d == CARGA) lista.assign(n, nullptr);
    for (Bicho*& b : lista)
        if (GrabaCargaBicho(d, &b, f) != 0) return false;
    return true;
}

bool SerializaIds(int32_t d, std::vector<uint32_t>& ids, uint32_t n, FlujoGrabaCarga* f)
{
    uint32_t presente = ids.empty() ? 0 : 1;
    if (GrabaCargaValor(d, &presente, f) != 0) return false;
    if (d == CARGA) {
        if ((presente != 0) != (n != 0) || uint64_t(n) > f->GetRestantes() / sizeof(uint32_t)) return false;
        ids.assign(n, 0);
    }
    for (uint32_t& id : ids)
        if (GrabaCargaValor(d, &id, f) != 0) return false;
    return true;
}

}  // namespace

ComporInterruptor::~ComporInterruptor()
{
    Libera();
    LimpiaCampos();
    DestruyeBase();
}

void ComporInterruptor::LimpiaCampos()
{
    datos = DatosInterruptor{};
    datos.mascara = INTERRUPTOR_NULO;
    nombresHermanos.clear();
    nombresElectrificados.clear();
    nombresActivables.clear();
    nombresCables.clear();
    activables.clear();
    cables.clear();
    hermanos.clear();
    electrificados.clear();
    eventosActivadores.clear();
    eventosDesactivadores.clear();
    eventoAlActivarse = eventoAlDesactivarse = 0;
}

uint8_t ComporInterruptor::Libera()
{
    if (inicializado) {
        eventosActivadores.clear();
        eventosDesactivadores.clear();
    }
    return Compor::Libera();
}

int32_t ComporInterruptor::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    if (nodo != nullptr) {
        datos.encendido = nodo->GetBool("ENCENDIDO", false) ? 1 : 0;
        datos.vistaLarga = nodo->GetBool("TIEMPOVISUALIZACIONLARGO", false) ? 1 : 0;
    }
    const uint8_t encendido = datos.encendido, vistaLarga = datos.vistaLarga;
    if (Compor::Inicializa(nodo) != 0) return 1;
    datos.encendido = encendido;
    datos.vistaLarga = vistaLarga;
    datos.mascara = INTERRUPTOR_GENERICO;
    if (nodo == nullptr) return 0;
    LeeNombres(nodo, "TOKENS_HERMANOS", nombresHermanos);
    LeeNombres(nodo, "TBICHOSELECTRIFICADOS", nombresElectrificados);
    if (const NodoDatos* tipo = nodo->GetHijo("TIPO_INTERRUPTOR")) {
        char texto[TAM_VALOR_NOMBRE + 1] = {};
        tipo->ValorCadena(texto, sizeof texto);
        datos.mascara = GetTipoInterruptor(texto);
    }
    LeeNombres(nodo, "TBICHOSACTIVABLES", nombresActivables);
    LeeNombres(nodo, "TCABLESACTIVABLES", nombresCables);
    if (const NodoDatos* camara = nodo->GetHijo("POSCAMARA")) {
        datos.flags |= INTERRUPTOR_CON_VISTA;
        datos.vista.tipo = 1;
        char escenario[TAM_VALOR_NOMBRE + 1] = {};
        camara->GetCadena("ESC", escenario, sizeof escenario, "Desconocido");
        if (strcasecmp(escenario, "Desconocido") != 0)
            datos.vista.escenario = GetServiciosFachada().GetNumEscenario(escenario);
        float p[3] = {};
        camara->GetVector3("XYZ", p, 0.0f, 0.0f, 0.0f);
        datos.vista.posicion.x = p[0];
        datos.vista.posicion.y = p[1];
        datos.vista.posicion.z = p[2];
        const GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(datos.vista.escenario);
        datos.vista.posicion.poligono = g != nullptr ? g->GetPoligonoBajoPunto(p[0], p[1], p[2]) : nullptr;
    }
    datos.vista.zoom = nodo->GetFloat("NIVELZOOM", 1.0f);
    datos.vista.giro = AnguloDe(nodo, "ANGGIRO");
    datos.vista.inclinacion = AnguloDe(nodo, "ANGINCL");
    eventoAlActivarse = LeeId(nodo, "EVENTO_AL_ACTIVARSE");
    eventoAlDesactivarse = LeeId(nodo, "EVENTO_AL_DESACTIVARSE");
    LeeIds(nodo, "EVENTOS_ACTIVADORES", eventosActivadores);
    LeeIds(nodo, "EVENTOS_DESACTIVADORES", eventosDesactivadores);
    return 0;
}

int32_t ComporInterruptor::SetDueno(Bicho* nuevoDueno)
{
    if (!inicializado || nuevoDueno == nullptr || Compor::SetDueno(nuevoDueno) != 0) return 1;
    dueno->SetTipoCompor(TIPO_COMPOR_INTERRUPTOR, &datos, sizeof datos);
    dueno->PonEstado(PALABRA_COMPOR_2, MASCARA_B_INTERRUPTOR);
    if ((datos.flags & INTERRUPTOR_CON_VISTA) != 0)
        dueno->PonEstado(PALABRA_COMPOR_1, MASCARA_A_INTERRUPTOR_EXAMINABLE);
    return 0;
}

void ComporInterruptor::PostActualiza()
{
    if (dueno == nullptr) return;
    dueno->PonAnimacion(datos.encendido != 0 ? ANIM_ENCENDIDO : ANIM_APAGADO,
                        float(dueno->GetFramesAnimacion(ANIM_ENCENDIDO)), 1.0f);
    const auto resuelve = [](std::vector<std::string>& nombres, std::vector<Bicho*>& lista) {
        for (const std::string& n : nombres)
            if (Bicho* b = BuscaBichoMundoEnCurso(n.c_str())) lista.push_back(b);
        nombres.clear();
    };
    resuelve(nombresHermanos, hermanos);
    resuelve(nombresElectrificados, electrificados);
    if ((datos.flags & INTERRUPTOR_CON_VISTA) == 0) {
        for (Bicho* h : hermanos) {
            const DatosInterruptor* otro = DatosDe(h);
            if (otro == nullptr || otro->vista.posicion.poligono == nullptr) continue;
            datos.vista = otro->vista;
            datos.vista.tipo = 1;
            datos.vistaLarga = otro->vistaLarga;
            datos.flags |= INTERRUPTOR_CON_VISTA;
            dueno->PonEstado(PALABRA_COMPOR_1, MASCARA_A_INTERRUPTOR_EXAMINABLE);
            break;
        }
    }
    resuelve(nombresActivables, activables);
    for (const std::string& n : nombresCables)
        if (Cable* c = GetServiciosFachada().BuscaCable(n.c_str())) cables.push_back(c);
    nombresCables.clear();
    for (uint32_t id : eventosActivadores) EncolaEventoBichoIntendencia(id, dueno);
    for (uint32_t id : eventosDesactivadores) EncolaEventoBichoIntendencia(id, dueno);
}

void ComporInterruptor::RecibeEvento(int32_t codigo, void* parametro)
{
    switch (codigo) {
    case EVENTO_USADO: datos.flags |= INTERRUPTOR_PIDE_CAMBIO; return;
    case EVENTO_MISION: {
        if (parametro == nullptr) return;
        const uint32_t id = *static_cast<const uint32_t*>(parametro);
        if (datos.encendido != 0 ? Contiene(eventosDesactivadores, id) : Contiene(eventosActivadores, id))
            datos.flags |= INTERRUPTOR_PIDE_CAMBIO;
        return;
    }
    case EVENTO_HERMANO_ENCENDIDO: datos.flags |= INTERRUPTOR_HERMANO_ENCIENDE; return;
    case EVENTO_HERMANO_APAGADO: datos.flags |= INTERRUPTOR_HERMANO_APAGA; return;
    default: return;
    }
}

bool ComporInterruptor::Conmuta(bool era)
{
    for (Bicho* b : electrificados)
        if (b != nullptr) b->RecibeEvento(era ? EVENTO_SIN_CORRIENTE : EVENTO_CON_CORRIENTE, nullptr);
    uint8_t aceptado = 0;
    int32_t aceptan = 0;
    for (Bicho* b : activables) {
        if (b == nullptr) continue;
        b->RecibeEvento(era ? EVENTO_APAGA : EVENTO_ENCIENDE, &aceptado);
        if (aceptado != 0) ++aceptan;
    }
    // A switch turned off electrifies its cables; turned on, it makes them safe.
    for (Cable* c : cables) {
        if (c == nullptr) continue;
        if (era)
            c->Electrifica();
        else
            c->electrificado = 0;
    }
    return !electrificados.empty() || aceptan != 0 || !cables.empty();
}

void ComporInterruptor::Cambia(bool encendido)
{
    datos.encendido = encendido ? 1 : 0;
    if (dueno != nullptr) dueno->PonAnimacion(encendido ? ANIM_ENCENDIDO : ANIM_APAGADO, -1.0f, 1.0f);
    for (Bicho* h : hermanos) {
        const DatosInterruptor* otro = DatosDe(h);
        if (otro != nullptr && otro->encendido == datos.encendido) continue;
        if (h != nullptr) h->RecibeEvento(encendido ? EVENTO_HERMANO_ENCENDIDO : EVENTO_HERMANO_APAGADO, nullptr);
    }
    const uint32_t evento = encendido ? eventoAlActivarse : eventoAlDesactivarse;
    if (evento != 0) LanzaEventoIntendencia(evento);
}

void ComporInterruptor::Actualiza()
{
    if (!inicializado) return;
    if ((datos.flags & INTERRUPTOR_PIDE_CAMBIO) != 0) {
        datos.flags &= ~INTERRUPTOR_PIDE_CAMBIO;
        const bool era = datos.encendido != 0;
        if (Conmuta(era)) Cambia(!era);
        return;
    }
    if ((datos.flags & INTERRUPTOR_HERMANO_ENCIENDE) != 0) {
        datos.flags &= ~INTERRUPTOR_HERMANO_ENCIENDE;
        if (datos.encendido == 0) Cambia(true);
    } else if ((datos.flags & INTERRUPTOR_HERMANO_APAGA) != 0) {
        datos.flags &= ~INTERRUPTOR_HERMANO_APAGA;
        if (datos.encendido != 0) Cambia(false);
    }
}

int32_t ComporInterruptor::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    DatosInterruptor& v = datos;
    uint8_t marca[4] = {};
    std::memcpy(marca, kMarcaVista, sizeof marca);
    if (GrabaCargaValor(d, &v.mascara, f) != 0 || GrabaCargaValor(d, &v.vistaLarga, f) != 0 ||
        GrabaCargaValor(d, &v.encendido, f) != 0 || GrabaCargaBytes(f, d, marca, sizeof marca) != 0)
        return 1;
    Vector3D punto{v.vista.posicion.x, v.vista.posicion.y, v.vista.posicion.z};
    const bool posicion = GrabaCargaPosMundo(d, &punto, &v.vista.posicion.poligono, f) == 0;
    v.vista.posicion.x = punto.x;
    v.vista.posicion.y = punto.y;
    v.vista.posicion.z = punto.z;
    if (posicion && (GrabaCargaValor(d, &v.vista.escenario, f) != 0 || GrabaCargaValor(d, &v.vista.giro, f) != 0 ||
                     GrabaCargaValor(d, &v.vista.inclinacion, f) != 0 || GrabaCargaValor(d, &v.vista.zoom, f) != 0))
        return 1;
    std::memcpy(marca, kMarcaVista, sizeof marca);
    if (GrabaCargaBytes(f, d, marca, sizeof marca) != 0 || !posicion) return 1;
    uint8_t reservado = 0;
    if (GrabaCargaValor(d, &v.flags, f) != 0 || GrabaCargaValor(d, &reservado, f) != 0) return 1;
    if (v.encendido > 1 || v.vistaLarga > 1) return 1;
    if (d == CARGA) v.vista.tipo = (v.flags & INTERRUPTOR_CON_VISTA) != 0 ? 1 : 0;
    if (!SerializaBichos(d, activables, f)) return 1;
    uint32_t n = 0;
    if (!CargaCuenta(d, n, cables.size(), f)) return 1;
    if (d == CARGA) cables.assign(n, nullptr);
    for (Cable*& c : cables)
        if (GrabaCargaPunteroCable(d, &c, f) != 0) return 1;
    if (!SerializaBichos(d, hermanos, f) || !SerializaBichos(d, electrificados, f)) return 1;
    uint32_t activadores = uint32_t(eventosActivadores.size());
    uint32_t desactivadores = uint32_t(eventosDesactivadores.size());
    if (GrabaCargaValor(d, &activadores, f) != 0 || GrabaCargaValor(d, &desactivadores, f) != 0) return 1;
    if (!SerializaIds(d, eventosActivadores, activadores, f) ||
        !SerializaIds(d, eventosDesactivadores, desactivadores, f))
        return 1;
    return GrabaCargaValor(d, &eventoAlActivarse, f) != 0 || GrabaCargaValor(d, &eventoAlDesactivarse, f) != 0 ? 1 : 0;
}
