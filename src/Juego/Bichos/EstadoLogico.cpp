#include "Juego/Bichos/EstadoLogico.h"

#include <cstring>
#include <string>

#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/VolumenColision.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

struct FilaEstado {
    const char* nombre;
    int32_t alturaEntidad;
    int32_t alturaIndice;
    bool ventana;
    int32_t codigoPostura;
};

constexpr FilaEstado ESTADOS[NUM_ESTADOS_LOGICOS] = {
    {"NORMAL", 50, 50, false, 1},
    {"ARRODILLADO", 35, 35, false, 16},
    {"TUMBADO", 20, 20, false, 17},
    {"VENTANA_ABAJO", 35, 35, true, 18},
    {"VENTANA_LATERAL", 50, 50, true, 19},
    {"AGACHADO", 20, 20, false, 11},
    {"PARAPETADO_ABAJO", 35, 35, false, 26},
    {"PARAPETADO_LATERAL", 50, 50, false, 19},
    {"PARAPETADO_DE_PIE", 50, 50, false, 29},
    {"MEDIA_ALTURA", 50, 35, false, 12},
    {"VIGILANDO_VENTANA", 50, 50, true, 38},
    {"BUSCANDO_EN_VENTANA", 50, 50, true, 40},
};
constexpr FilaEstado INVALIDO = {"INVALIDO", -1, -1, false, 44};

// The posture code of an owner under water.
constexpr int32_t POSTURA_BAJO_AGUA = 6;
// The selection disc of a low posture.
constexpr int32_t RADIO_SELECCION_BAJA = 20;

bool IsValido(int32_t indice) { return indice >= 0 && indice < NUM_ESTADOS_LOGICOS; }
const FilaEstado& Fila(int32_t indice) { return IsValido(indice) ? ESTADOS[indice] : INVALIDO; }

// ---- The weapon animation tables ----

enum TablaArmas : int32_t {
    TABLA_DE_PIE,
    TABLA_ARRODILLADO,
    TABLA_TUMBADO,
    TABLA_VENTANA_ABAJO,
    TABLA_VENTANA_LATERAL,  // the side window and the side parapet
    TABLA_PARAPETO_ABAJO,
    TABLA_PARAPETO_DE_PIE,
    TABLA_VIGILANDO_VENTANA,
    TABLA_DISPARO_VENTANA_LATERAL,  // firing from a side window: rows 4 and 5 take its names too
    NUM_TABLAS_ARMAS,
    SIN_TABLA = -1,
};

using FilaArma = int32_t[3];
using Tabla = FilaArma[NUM_TIPOS_ARMA_ESTADO];

int32_t Anim(const std::string& nombre) { return GetIndiceAnimacion(nombre.c_str()); }

void PonFila(FilaArma& fila, const std::string& desenfundar, const std::string& disparar, const std::string& enfundar)
{
    fila[0] = desenfundar.empty() ? -1 : Anim(desenfundar);
    fila[1] = disparar.empty() ? -1 : Anim(disparar);
    fila[2] = enfundar.empty() ? -1 : Anim(enfundar);
}

// The weapon part of a row's names, for the rows that take a prefix; empty for the others.
const char* ParteArma(int32_t tipo)
{
    switch (tipo) {
    case 1:
    case 17: return "Z";
    case 2:
    case 6:
    case 15: return "PISTOLA";
    case 7:
    case 8:
    case 9:
    case 16:
    case 18: return "FUSIL";
    default: return "";
    }
}

void LlenaDePie(Tabla& t)
{
    for (FilaArma& f : t) f[0] = f[1] = f[2] = -1;
    for (int32_t tipo : {1, 17}) PonFila(t[tipo], "DESENFUNDAR_Z", "DISPARAR_Z", "ENFUNDAR_Z");
    for (int32_t tipo : {2, 4, 6, 15}) PonFila(t[tipo], "DESENFUNDAR_PISTOLA", "DISPARAR_PISTOLA", "ENFUNDAR_PISTOLA");
    PonFila(t[3], "DESENFUNDAR_PISTOLAS", "DISPARAR_PISTOLAS", "ENFUNDAR_PISTOLAS");
    for (int32_t tipo : {5, 7, 8, 9, 16, 18}) PonFila(t[tipo], "DESENFUNDAR_FUSIL", "DISPARAR_FUSIL", "ENFUNDAR_FUSIL");
    for (int32_t tipo : {10, 20}) PonFila(t[tipo], "DESENFUNDAR_BAZOOKA", "DISPARAR_BAZOOKA", "ENFUNDAR_BAZOOKA");
    PonFila(t[11], "BUCEANDO_DESENFUNDAR_ARPON", "BUCEANDO_DISPARAR_ARPON", "BUCEANDO_ENFUNDAR_ARPON");
    for (int32_t tipo : {12, 19}) PonFila(t[tipo], "DESENFUNDAR_ARPON", "DISPARAR_ARPON", "ENFUNDAR_ARPON");
    for (int32_t tipo : {13, 14, 21}) PonFila(t[tipo], "", "LANZA_GRANADA", "");
}

// A table other than the standing one: the standing rows with the prefixed aim rows, no harpoons,
// and the table's own bazooka and grenade rows.
void LlenaConPrefijo(Tabla& t, const Tabla& dePie, TablaArmas cual, const std::string& p)
{
    std::memcpy(t, dePie, sizeof(Tabla));
    for (int32_t tipo : {1, 2, 6, 7, 8, 9, 15, 16, 17, 18}) {
        const std::string w = ParteArma(tipo);
        PonFila(t[tipo], p + "APUNTAR_" + w, p + "DISPARAR_" + w, p + "ENFUNDAR_" + w);
    }
    for (int32_t tipo : {11, 12, 19}) t[tipo][0] = t[tipo][1] = t[tipo][2] = -1;
    switch (cual) {
    case TABLA_PARAPETO_DE_PIE:
        t[1][1] = t[17][1] = ANIM_DISPARAR_Z;
        PonFila(t[5], p + "APUNTAR_FUSIL", p + "DISPARAR_FUSIL", p + "ENFUNDAR_FUSIL");
        break;
    case TABLA_TUMBADO:
        PonFila(t[4], "TUMBADO_APUNTAR_PISTOLA", "DISPARAR_PISTOLA", "ENFUNDAR_PISTOLA");
        for (int32_t tipo : {10, 20})
            PonFila(t[tipo], "DESENFUNDAR_BAZOOKA_EN_TIERRA", "DISPARAR_BAZOOKA_EN_TIERRA",
                    "ENFUNDAR_BAZOOKA_EN_TIERRA");
        for (int32_t tipo : {13, 14, 21}) t[tipo][1] = ANIM_LANZA_GRANADA_EN_TIERRA;
        break;
    case TABLA_ARRODILLADO:
        PonFila(t[10], "ARROD_DESENFUNDAR_BAZOOKA", "ARROD_DISPARAR_BAZOOKA", "ARROD_ENFUNDAR_BAZOOKA");
        PonFila(t[20], "ARROD_DESENFUNDAR_BAZOOKA", "DISPARAR_BAZOOKA", "ARROD_ENFUNDAR_BAZOOKA");
        break;
    case TABLA_VENTANA_ABAJO:
        for (int32_t tipo : {10, 20})
            PonFila(t[tipo], "VENTANA_DESENFUNDAR_BAZOOKA", "VENTANA_DISPARAR_BAZOOKA", "VENTANA_ENFUNDAR_BAZOOKA");
        break;
    case TABLA_DISPARO_VENTANA_LATERAL:
        PonFila(t[4], "VL_APUNTAR_PISTOLA", "VL_DISPARAR_PISTOLA", "VL_ENFUNDAR_PISTOLA");
        PonFila(t[5], "VL_APUNTAR_FUSIL", "VL_DISPARAR_FUSIL", "VL_ENFUNDAR_FUSIL");
        break;
    default: break;
    }
}

struct TablasArmas {
    Tabla tablas[NUM_TABLAS_ARMAS];
    TablasArmas()
    {
        LlenaDePie(tablas[TABLA_DE_PIE]);
        const Tabla& dePie = tablas[TABLA_DE_PIE];
        LlenaConPrefijo(tablas[TABLA_ARRODILLADO], dePie, TABLA_ARRODILLADO, "ARROD_");
        LlenaConPrefijo(tablas[TABLA_TUMBADO], dePie, TABLA_TUMBADO, "TUMBADO_");
        LlenaConPrefijo(tablas[TABLA_VENTANA_ABAJO], dePie, TABLA_VENTANA_ABAJO, "VA_");
        LlenaConPrefijo(tablas[TABLA_VENTANA_LATERAL], dePie, TABLA_VENTANA_LATERAL, "VL_");
        LlenaConPrefijo(tablas[TABLA_PARAPETO_ABAJO], dePie, TABLA_PARAPETO_ABAJO, "PA_");
        LlenaConPrefijo(tablas[TABLA_PARAPETO_DE_PIE], dePie, TABLA_PARAPETO_DE_PIE, "APO_ALT_");
        LlenaConPrefijo(tablas[TABLA_VIGILANDO_VENTANA], dePie, TABLA_VIGILANDO_VENTANA, "VV_");
        LlenaConPrefijo(tablas[TABLA_DISPARO_VENTANA_LATERAL], dePie, TABLA_DISPARO_VENTANA_LATERAL, "VL_");
    }
};

const TablasArmas& Tablas()
{
    static const TablasArmas tablas;
    return tablas;
}

constexpr TablaArmas TABLA_POR_ESTADO[NUM_ESTADOS_LOGICOS] = {
    TABLA_DE_PIE,          TABLA_ARRODILLADO, TABLA_TUMBADO,           TABLA_VENTANA_ABAJO,
    TABLA_VENTANA_LATERAL, TABLA_TUMBADO,     TABLA_PARAPETO_ABAJO,    TABLA_VENTANA_LATERAL,
    TABLA_PARAPETO_DE_PIE, TABLA_DE_PIE,      TABLA_VIGILANDO_VENTANA, TABLA_DE_PIE,
};
constexpr TablaArmas TABLA_VENTANA_POR_ESTADO[NUM_ESTADOS_LOGICOS] = {
    SIN_TABLA, SIN_TABLA, SIN_TABLA, TABLA_VENTANA_ABAJO, TABLA_DISPARO_VENTANA_LATERAL, SIN_TABLA,
    SIN_TABLA, SIN_TABLA, SIN_TABLA, SIN_TABLA,           TABLA_VIGILANDO_VENTANA,       TABLA_DE_PIE,
};

// ---- Wound and death animations ----

struct MuertesEstado {
    int32_t herido;
    int32_t muertes[3];
    int32_t numMuertes;
};

constexpr MuertesEstado MUERTES[NUM_ESTADOS_LOGICOS] = {
    {ANIM_HERIDO, {ANIM_MUERTO, ANIM_MUERTO2, ANIM_MUERTO3}, 3},
    {ANIM_ARROD_HERIDO, {ANIM_ARROD_MORIR}, 1},
    {ANIM_TUMBADO_HERIDO, {ANIM_TUMBADO_MORIR}, 1},
    {ANIM_VA_HERIDO, {ANIM_VA_MUERTO}, 1},
    {ANIM_HERIDO, {ANIM_MUERTO}, 1},
    {ANIM_TUMBADO_HERIDO, {ANIM_TUMBADO_MORIR}, 1},
    {ANIM_HERIDO, {ANIM_PA_MUERTO}, 1},
    {ANIM_HERIDO, {ANIM_MUERTO}, 1},
    {ANIM_APO_ALT_HERIDO, {ANIM_APO_ALT_MUERTO}, 1},
    {ANIM_MA_HERIDO, {ANIM_MA_MUERTO}, 1},
    {ANIM_HERIDO, {ANIM_VV_MUERTO}, 1},
    {ANIM_HERIDO, {ANIM_MUERTO, ANIM_MUERTO2, ANIM_MUERTO3}, 3},
};

constexpr int32_t MUERTOS_QUIETOS[][2] = {
    {ANIM_ARROD_MORIR, ANIM_ARROD_MORIR_QUIETO},
    {ANIM_VA_MUERTO, ANIM_VA_MUERTO_QUIETO},
    {ANIM_TUMBADO_MORIR, ANIM_TUMBADO_MORIR_QUIETO},
    {ANIM_MA_MUERTO, ANIM_MA_MUERTO_QUIETO},
    {ANIM_APO_ALT_MUERTO, ANIM_APO_ALT_MUERTO_QUIETO},
    {ANIM_MUERTO, ANIM_MUERTO_QUIETO},
    {ANIM_MUERTO2, ANIM_MUERTO2_QUIETO},
    {ANIM_MUERTO3, ANIM_MUERTO3_QUIETO},
    {ANIM_MORIR_CUCHILLO_CUELLO, ANIM_MORIR_CUCHILLO_CUELLO_QUIETO},
    {ANIM_EXPLOSION_0, ANIM_EXPLOSION_0_QUIETO},
    {ANIM_EXPLOSION_1, ANIM_EXPLOSION_1_QUIETO},
    {ANIM_EXPLOSION_2, ANIM_EXPLOSION_2_QUIETO},
    {ANIM_EXPLOSION_3, ANIM_EXPLOSION_3_QUIETO},
    {ANIM_PA_MUERTO, ANIM_PA_MUERTO_QUIETO},
    {ANIM_VV_MUERTO, ANIM_VV_MUERTO_QUIETO},
};

}  // namespace

// ---- The state table ----

int32_t EstadoLogico::GetAlturaEstado(int32_t indice) { return Fila(indice).alturaIndice; }
const char* EstadoLogico::GetNombre(int32_t indice) { return Fila(indice).nombre; }
int32_t EstadoLogico::GetCodigoPostura(int32_t indice) { return Fila(indice).codigoPostura; }
bool EstadoLogico::IsEstadoVentana(int32_t indice) { return Fila(indice).ventana; }

int32_t EstadoLogico::GetIndice(const char* nombre)
{
    if (nombre == nullptr) return -1;
    for (int32_t i = NUM_ESTADOS_LOGICOS - 1; i >= 0; --i)
        if (std::strcmp(nombre, ESTADOS[i].nombre) == 0) return i;
    return -1;
}

int32_t EstadoLogico::Lee(const NodoDatos* nodo, int32_t& indice, bool directo)
{
    if (nodo == nullptr) return 0;
    const NodoDatos* k = directo ? nodo : nodo->GetHijo("ESTADO_LOGICO");
    if (k == nullptr) return 0;
    // An over-long name names no state: it is refused, not cut into another name.
    const char* nombre = k->ValorTexto();
    const bool cabe = nombre != nullptr && std::strlen(nombre) <= size_t(MAX_NOMBRE_ESTADO_LOGICO);
    indice = cabe ? GetIndice(nombre) : -1;
    return indice < 0 ? 1 : 0;
}

// ---- Life ----

int32_t EstadoLogico::Inicializa()
{
    Reinicia();
    configurado = 1;
    return 0;
}

void EstadoLogico::Reinicia()
{
    dueno = objeto = objetoPendiente = nullptr;
    estado = estadoPendiente = EL_NORMAL;
}

// ---- Changes ----

void EstadoLogico::AjustaDueno(int32_t estadoFijado)
{
    if (dueno == nullptr) return;
    switch (estadoFijado) {
    case EL_TUMBADO:
    case EL_AGACHADO: dueno->PonEstado(PALABRA_ENTIDAD, ENTIDAD_POSTURA_BAJA); break;
    case EL_ARRODILLADO:
    case EL_VENTANA_ABAJO:
    case EL_PARAPETADO_ABAJO: break;
    default: dueno->QuitaEstado(PALABRA_ENTIDAD, ENTIDAD_POSTURA_BAJA); break;
    }
    dueno->SetCambioPostura(0);
}

int32_t EstadoLogico::SolicitaEstado(int32_t nuevo, Bicho* objetoNuevo)
{
    if (!IsValido(nuevo)) return 1;
    estadoPendiente = nuevo;
    objetoPendiente = objetoNuevo;
    if (dueno != nullptr) dueno->SetCambioPostura(1);
    return 0;
}

void EstadoLogico::ConfirmaEstado()
{
    estado = estadoPendiente;
    objeto = objetoPendiente;
    AjustaDueno(estado);
}

void EstadoLogico::AnulaEstado()
{
    estadoPendiente = estado;
    objetoPendiente = objeto;
    AjustaDueno(estado);
}

Bicho* EstadoLogico::SetEstado(int32_t nuevo, Bicho* objetoNuevo)
{
    if (SolicitaEstado(nuevo, objetoNuevo) == 0) ConfirmaEstado();
    return dueno;
}

// ---- Queries ----

int32_t EstadoLogico::AnimacionArma(bool ventana, int32_t columna) const
{
    if (!IsValido(estado) || tipoArma < 1 || tipoArma >= NUM_TIPOS_ARMA_ESTADO) return -1;
    const TablaArmas tabla = ventana ? TABLA_VENTANA_POR_ESTADO[estado] : TABLA_POR_ESTADO[estado];
    return tabla == SIN_TABLA ? -1 : Tablas().tablas[tabla][tipoArma][columna];
}

bool EstadoLogico::IsPosturaPropia() const
{
    return estado != EL_NORMAL && estado != EL_MEDIA_ALTURA && estado != EL_BUSCANDO_EN_VENTANA;
}

Compor* EstadoLogico::GetVentana() const
{
    return IsEstadoVentana(estado) && objeto != nullptr ? objeto->GetCompor() : nullptr;
}

float EstadoLogico::GetAlturaEntidad(const EstadoLogico* e)
{
    if (e == nullptr) return 0.0f;
    const Bicho* d = e->dueno;
    if (!IsValido(e->estado) || (d != nullptr && d->GetEstadoFisico() == POSTURA_BAJO_AGUA)) {
        const VolumenColision* v = d != nullptr ? d->GetVolumenColision() : nullptr;
        return v != nullptr ? v->GetAltura() : 0.0f;
    }
    return float(ESTADOS[e->estado].alturaEntidad);
}

int32_t EstadoLogico::GetAnimacionHerido() const { return IsValido(estado) ? MUERTES[estado].herido : -1; }

int32_t EstadoLogico::GetAnimacionMuerte() const
{
    if (!IsValido(estado)) return -1;
    const MuertesEstado& m = MUERTES[estado];
    const int32_t n = m.numMuertes;
    if (n == 1) return m.muertes[0];
    // From (t + n) mod n down to (t + 1) mod n; the last one is taken untested.
    const int64_t t = int64_t(TickMision());
    for (int32_t k = 0; k < n - 1; ++k) {
        const int32_t a = m.muertes[(t + n - k) % n];
        if (dueno != nullptr && dueno->TieneAnimacion(a)) return a;
    }
    return m.muertes[(t + 1) % n];
}

int32_t EstadoLogico::GetAnimacionMuertoQuieto(int32_t animacion)
{
    for (const auto& par : MUERTOS_QUIETOS)
        if (par[0] == animacion) return par[1];
    return -1;
}

void EstadoLogico::SetSeleccionBaja()
{
    if (dueno != nullptr) dueno->SetVolSeleccionCilindro(RADIO_SELECCION_BAJA);
}

// ---- Save ----

int32_t EstadoLogico::GrabaCarga(int32_t d, FlujoGrabaCarga* f, Bicho* poseedor)
{
    if (f == nullptr) return 1;
    if (GrabaCargaValor(d, &configurado, f)) return 1;
    if (!configurado) return 0;
    Bicho* duenoGrabado = dueno;
    int32_t e = estado, p = estadoPendiente, arma = tipoArma;
    Bicho* o = objeto;
    Bicho* op = objetoPendiente;
    if (GrabaCargaBicho(d, &duenoGrabado, f) || GrabaCargaValor(d, &e, f) || GrabaCargaValor(d, &p, f) ||
        GrabaCargaValor(d, &arma, f) || GrabaCargaBicho(d, &o, f) || GrabaCargaBicho(d, &op, f))
        return 1;
    if (d) return 0;
    if (!IsValido(e) || !IsValido(p)) return 1;
    dueno = poseedor != nullptr ? poseedor : duenoGrabado;
    estado = e;
    estadoPendiente = p;
    tipoArma = arma;
    objeto = o;
    objetoPendiente = op;
    if (dueno != nullptr) dueno->SetCambioPostura(estado != estadoPendiente || objeto != objetoPendiente ? 1 : 0);
    return 0;
}
