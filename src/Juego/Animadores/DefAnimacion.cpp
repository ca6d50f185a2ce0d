#include "Juego/Animadores/DefAnimacion.h"

#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "Juego/Animadores/LecturaAnimacion.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Animadores/Representacion.h"
#include "base/AngulosBinarios.h"
#include "data/NodoDatos.h"
#include "sound/GestorDatosSonido.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

const EntradaAspecto TablaAspectos[NUM_ASPECTOS] = {
    {"Default", 0},        {"Quemado", 1},       {"Colgando", 2},       {"Nieve", 3},
    {"Buzo", 4},           {"Seductor", 5},      {"Oficinista", 6},     {"China", 7},
    {"Preso", 8},          {"Marinero", 9},      {"NieveAli", 10},      {"Oficinistaale", 11},
    {"Metrallero", 12},    {"Fusilero", 13},     {"Francotirador", 14}, {"Cabo", 15},
    {"Oficial", 16},       {"Mecanico", 17},     {"Sanitario", 18},     {"Almirante", 19},
    {"OficialSS", 20},     {"ss", 21},           {"Coronel", 22},       {"Granadero", 23},
    {"MetralleroJ", 24},   {"FusileroJ", 25},    {"japofranco", 26},    {"CaboJ", 27},
    {"OficialJ", 28},      {"Japoraso", 29},     {"japoinfante", 30},   {"japomarinero", 31},
    {"japomecanico", 32},  {"japopiloto", 33},   {"japovigia", 34},     {"canionero", 35},
    {"japocarcelero", 36}, {"ignifugo", 37},     {"japocurrito", 38},   {"japocasco", 39},
    {"MetralleroN", 40},   {"CaboHielo", 41},    {"OficialN", 42},      {"FrancotHielo", 43},
    {"FusiHielo", 44},     {"Posado", 45},       {"ParedRota_LN", 46},  {"ParedRota_LB", 47},
    {"ParedRota_PU", 48},  {"ParedRota_PD", 49}, {"ParedRota_BM", 50},
};

int32_t GetIdAspecto(const char* nombre)
{
    for (const EntradaAspecto& a : TablaAspectos)
        if (IgualesSinCaso(a.nombre, nombre)) return a.id;
    return 0;
}

const char* GetNombreAspecto(int32_t id)
{
    for (const EntradaAspecto& a : TablaAspectos)
        if (a.id == id) return a.nombre;
    return "Aspecto Indefinido";
}

bool ConjuntoNodos::Anade(int32_t nodo)
{
    if (nodo < 0 || nodo >= 64) return false;
    if (nodo < 32)
        bajo |= 1u << nodo;
    else
        alto |= 1u << (nodo - 32);
    return true;
}

bool ConjuntoNodos::Contiene(int32_t nodo) const
{
    if (nodo < 0 || nodo >= 64) return false;
    return nodo < 32 ? (bajo >> nodo & 1u) != 0 : (alto >> (nodo - 32) & 1u) != 0;
}

uint32_t CodigoCuatroLetras(const char* texto)
{
    uint32_t codigo = 0;
    if (texto == nullptr) return 0;
    for (int i = 0; i < 4 && texto[i] != '\0'; ++i) codigo = codigo << 8 | static_cast<uint8_t>(texto[i]);
    return codigo;
}

namespace {

// The booleans of a block and their flag bits, in reading order.
struct Interruptor {
    const char* clave;
    uint32_t flag;
};
const Interruptor kInterruptores[] = {
    {"AVANCE_MANUAL", DEF_AVANCE_MANUAL},
    {"FIJARPOSREF", DEF_FIJAR_POS_REF},
    {"FIJARPOSORD", DEF_FIJAR_POS_ORD},
    {"ACTUALIZAPOSORDWITHPOSRELGEN", DEF_ACTUALIZA_POS_ORD_CON_POS_REL_GEN},
    {"FIJARANGULOVISUALDINAMICO", DEF_FIJAR_ANGULO_VISUAL_DINAMICO},
    {"AVANZARCONANIMACIONENGANCHE", DEF_AVANZAR_CON_ANIMACION_ENGANCHE},
    {"PONERYOLVIDAR", DEF_PONER_Y_OLVIDAR},
    {"CICLICA", DEF_CICLICA},
    {"APAGASOMBRA", DEF_APAGA_SOMBRA},
    {"BAZOOKA", DEF_BAZOOKA},
    {"LANZALLAMAS", DEF_LANZALLAMAS},
    {"SOPLETE", DEF_SOPLETE},
    {"BUBBLES", DEF_BURBUJAS},
    {"BUBBLES_SUPERFICIE", DEF_BURBUJAS_SUPERFICIE},
    {"SOMBRASEPARADA", DEF_SOMBRA_SEPARADA},
    {"CHAPOTEO", DEF_CHAPOTEO},
    {"CHAPOTEO_REMAR", DEF_CHAPOTEO_REMAR},
    {"CHAPOTEO_ORILLA", DEF_CHAPOTEO_ORILLA},
    {"ALIASTOTAL", DEF_ALIAS_TOTAL},
    {"ORDENACION_PREFERENTE", DEF_ORDENACION_PREFERENTE},
    {"HUMOTABACO", DEF_HUMO_TABACO},
};

// Reads one definition; the first faulty element of a list stops the reading with a reason.
class LectorDef {
public:
    LectorDef(DefAnimacion& d, const NodoDatos* b, const Representacion* r) : def(d), bloque(b), rep(r) {}

    bool Lee();
    std::string error;

private:
    bool Falla(const char* lista, int32_t i, const char* motivo);
    void LeeBasicos();
    void LeeSecuencia();
    void LeePosRelGen();
    void LeeNodos(const NodoDatos* padre, const char* clave, ConjuntoNodos& nodos);
    bool LeeMarcasTiempo();
    bool LeeSonidos();
    bool LeePasos();
    bool LeeAnclajes();
    bool LeeTransiciones();
    void LeePorTick();
    void LeeTexturas();
    static const NodoDatos* Lista(const NodoDatos* padre, const char* clave);

    DefAnimacion& def;
    const NodoDatos* bloque;
    const Representacion* rep;
};

const NodoDatos* LectorDef::Lista(const NodoDatos* padre, const char* clave)
{
    return padre != nullptr ? padre->GetHijo(clave) : nullptr;
}

bool LectorDef::Falla(const char* lista, int32_t i, const char* motivo)
{
    error = std::string(lista) + " element " + std::to_string(i) + ": " + motivo;
    return false;
}

void LectorDef::LeeNodos(const NodoDatos* padre, const char* clave, ConjuntoNodos& nodos)
{
    const NodoDatos* lista = Lista(padre, clave);
    if (lista == nullptr) return;
    for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
        char nombre[256];
        if (ValorTextoAcotado(lista->GetHijoIndice(i), nombre, sizeof nombre) != TextoLeido::BIEN) continue;
        const int32_t nodo = rep != nullptr ? rep->BuscaNodo(nombre) : -1;
        if (nodo >= 64) AvisoAnimacion("%s: node \"%s\" (%d) has no place in a node set", clave, nombre, nodo);
        nodos.Anade(nodo);
    }
}

void LectorDef::LeeBasicos()
{
    if (bloque->GetBool("BLOOD", false)) def.tipoSangre = 0;
    if (bloque->GetBool("BLOOD_WATER", false)) def.tipoSangre = 0;
    if (bloque->GetBool("BLOOD_UNDERWATER", false)) def.tipoSangre = 1;
    char texto[1024];
    if (LeeTextoAcotado(bloque, "ASPECTO", texto, 32) == TextoLeido::FALTA) std::strcpy(texto, "Default");
    def.aspecto = GetIdAspecto(texto);
    def.radioSoplete = bloque->GetInt("RADIOSOPLETE", 10);
    const NodoDatos* ang = bloque->GetHijo("ANGGEN");
    def.anguloGeneral = ang != nullptr ? ang->ComoAngulo() : 0;
    LeeNodos(bloque, "ENCIENDE", def.enciende);
    LeeNodos(bloque, "APAGA", def.apaga);
    if (const NodoDatos* org = bloque->GetHijo("ORG")) {
        org->ComoVector3(def.origen);
        def.flags |= DEF_ORIGEN;
    }
    if (const NodoDatos* paso = bloque->GetHijo("PASOAVANCEPORVALOR")) {
        const float v = paso->ValorFloat();
        if (v != -1.0f) def.pasoAvancePorValor = v;
    }
    def.ponFinalTrasHerido = bloque->GetBool("PON_FINAL_TRAS_HERIDO", false);
    if (LeeTextoAcotado(bloque, "GEOMETRIA", texto, 260) == TextoLeido::BIEN && texto[0] != '\0')
        def.geometria = rep != nullptr ? rep->BuscaHueso(texto) : -1;
}

void LectorDef::LeeSecuencia()
{
    char nombre[256];
    if (LeeTextoAcotado(bloque, "USAR", nombre, sizeof nombre) != TextoLeido::BIEN || nombre[0] == '\0')
        LeeTextoAcotado(bloque, "SEC", nombre, 32);
    def.secuencia3d = rep != nullptr ? rep->GetIndiceSecuencia(nombre) : -1;
    const GERegistroAnimacion* sec = rep != nullptr ? rep->GetSecuencia3d(def.secuencia3d) : nullptr;
    if (def.secuencia3d >= 0 && sec != nullptr)
        def.numFrames = static_cast<int32_t>(std::min<uint32_t>(sec->numFrames, INT32_MAX));
    char empieza[64];
    if (LeeTextoAcotado(bloque, "EMPIEZA", empieza, sizeof empieza) == TextoLeido::BIEN && empieza[0] != '\0') {
        if (IgualesSinCaso(empieza, "FIN")) {
            if (sec != nullptr) def.frameInicial = static_cast<float>(def.numFrames);
        } else {
            def.frameInicial = std::strtof(empieza, nullptr);
        }
    }
    if (LeeTextoAcotado(bloque, "ENCADENACON", nombre, sizeof nombre) == TextoLeido::BIEN && rep != nullptr)
        def.secuenciaEncadenada = rep->GetIndiceSecuencia(nombre);
}

void LectorDef::LeePosRelGen()
{
    const NodoDatos* pos = bloque->GetHijo("POSRELGEN");
    const NodoDatos* xyz = bloque->GetHijo("POSRELGEN_XYZ");
    if (pos == nullptr && xyz != nullptr) {
        float v[3];
        xyz->ComoVector3(v);
        def.anguloPosRelGen = static_cast<uint32_t>(AnguloDeVector(v[0], v[1]));
        def.distanciaPosRelGen = std::sqrt(v[0] * v[0] + v[1] * v[1]);
        def.alturaPosRelGen = v[2];
    } else if (pos != nullptr && pos->GetNumHijos() == 3) {
        def.anguloPosRelGen = pos->GetHijoIndice(0)->ComoAngulo();
        def.distanciaPosRelGen = pos->GetHijoIndice(1)->ValorFloat();
        def.alturaPosRelGen = pos->GetHijoIndice(2)->ValorFloat();
    }
}

bool LectorDef::LeeMarcasTiempo()
{
    const NodoDatos* lista = Lista(bloque, "MARCAS_TIEMPO");
    const int32_t n = lista != nullptr ? lista->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* e = lista->GetHijoIndice(i);
        MarcaTiempo m;
        if (e == nullptr || LeeTextoAcotado(e, "NOMBRE", m.nombre, sizeof m.nombre) != TextoLeido::BIEN)
            return Falla("MARCAS_TIEMPO", i, "no NOMBRE");
        if (e->GetHijo("POS") == nullptr) return Falla("MARCAS_TIEMPO", i, "no POS");
        m.frame = e->GetInt("POS", 0);
        def.marcasTiempo.push_back(m);
    }
    return true;
}

bool LectorDef::LeeSonidos()
{
    const NodoDatos* lista = Lista(bloque, "SONIDOS");
    const int32_t n = lista != nullptr ? lista->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* e = lista->GetHijoIndice(i);
        char fli[8], marca[32];
        if (e == nullptr || LeeTextoAcotado(e, "FLI", fli, sizeof fli) != TextoLeido::BIEN)
            return Falla("SONIDOS", i, "no FLI");
        if (LeeTextoAcotado(e, "MARCA", marca, sizeof marca) != TextoLeido::BIEN)
            return Falla("SONIDOS", i, "no MARCA");
        if (e->GetHijo("LOGICO") == nullptr) return Falla("SONIDOS", i, "no LOGICO");
        SonidoAnimacion s;
        s.codigo = CodigoCuatroLetras(fli);
        s.frame = Representacion::GetFrameMarcaDef(&def, marca);
        s.logico = e->GetBool("LOGICO", false);
        s.volumen = e->GetFloat("VOL", 0.75f);
        if (s.codigo != 0 && g_GestorDatosSonido != nullptr) g_GestorDatosSonido->Precarga(s.codigo);
        def.sonidos.push_back(s);
    }
    return true;
}

bool LectorDef::LeePasos()
{
    const NodoDatos* lista = Lista(bloque, "MARCAS_TIEMPO_PASOS");
    const int32_t n = lista != nullptr ? lista->GetNumHijos() : 0;
    const float volumen = bloque->GetFloat("VOLUMEN_MARCAS_TIEMPO_PASOS", 1.0f);
    const bool corriendo = bloque->GetBool("MARCAS_TIEMPO_PASOS_MODO_CORRIENDO", false);
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* e = lista->GetHijoIndice(i);
        if (e == nullptr || e->GetHijo("POS") == nullptr) return Falla("MARCAS_TIEMPO_PASOS", i, "no POS");
        def.marcasPasos.push_back({e->GetInt("POS", 0), volumen, corriendo});
    }
    return true;
}

bool LectorDef::LeeAnclajes()
{
    const NodoDatos* lista = Lista(Lista(bloque, "ANCLAJES"), "LISTAANCLAJES");
    if (lista == nullptr) return true;
    const int32_t n = lista->GetNumHijos();
    if (n != def.numFrames) {
        error =
            "LISTAANCLAJES holds " + std::to_string(n) + " anchors for " + std::to_string(def.numFrames) + " frames";
        return false;
    }
    auto anclajes = std::make_unique<Anclajes>();
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* e = lista->GetHijoIndice(i);
        if (e == nullptr || e->GetNumHijos() != 3) return Falla("LISTAANCLAJES", i, "not three values");
        anclajes->anclajes.push_back({e->GetHijoIndice(0)->ValorFloat(), e->GetHijoIndice(1)->ValorFloat(),
                                      e->GetHijoIndice(2)->ValorBool(), 0.0f});
    }
    std::vector<Anclaje>& a = anclajes->anclajes;
    for (size_t i = 0; i < a.size(); ++i) {
        const float elegido = a[i].eleccion ? a[i].segundo : a[i].primero;
        a[i].paso = elegido - a[(i + 1) % a.size()].primero;
    }
    def.anclajes = std::move(anclajes);
    return true;
}

bool LectorDef::LeeTransiciones()
{
    const NodoDatos* t = bloque->GetHijo("TRANSICIONES");
    if (t == nullptr) return true;
    auto trans = std::make_unique<Transiciones>();
    const NodoDatos* lista = t->GetHijo("APARTICULARES");
    const int32_t n = lista != nullptr ? lista->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* e = lista->GetHijoIndice(i);
        char sec[32];
        if (e == nullptr || LeeTextoAcotado(e, "SEC", sec, sizeof sec) != TextoLeido::BIEN)
            return Falla("APARTICULARES", i, "no SEC");
        if (e->GetHijo("TICKS") == nullptr) return Falla("APARTICULARES", i, "no TICKS");
        TransicionParticular p;
        p.animacion = GetIndiceAnimacion(sec);
        if (p.animacion < 0) return Falla("APARTICULARES", i, "SEC names no animation");
        p.ticks = e->GetInt("TICKS", 0);
        p.sincronizada = e->GetBool("SINCRONIZADA", false);
        trans->particulares.push_back(p);
    }
    trans->ticksATodas = t->GetInt("TICKSATODAS", -1);
    trans->ticksDeTodas = t->GetInt("TICKSDETODAS", -1);
    trans->deNinguno = t->GetBool("DENINGUNO", false);
    def.transiciones = std::move(trans);
    return true;
}

void LectorDef::LeePorTick()
{
    const NodoDatos* lista = Lista(bloque, "PORTICK");
    const int32_t n = lista != nullptr ? lista->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* e = lista->GetHijoIndice(i);
        CambioPorTick c;
        if (e != nullptr) {
            c.tick = e->GetInt("TICK", -1);
            LeeNodos(e, "ENCIENDE", c.enciende);
            LeeNodos(e, "APAGA", c.apaga);
        }
        def.cambiosPorTick.push_back(c);
    }
}

void LectorDef::LeeTexturas()
{
    const NodoDatos* lista = Lista(bloque, "TEXTURAS");
    const int32_t n = lista != nullptr ? lista->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* e = lista->GetHijoIndice(i);
        CambioTextura c;
        char origen[1024], reemplazo[1024];
        if (e != nullptr && e->GetNumHijos() == 2 && rep != nullptr &&
            ValorTextoAcotado(e->GetHijoIndice(0), origen, sizeof origen) == TextoLeido::BIEN &&
            ValorTextoAcotado(e->GetHijoIndice(1), reemplazo, sizeof reemplazo) == TextoLeido::BIEN) {
            const int32_t a = rep->BuscaMaterial(origen), b = rep->BuscaMaterial(reemplazo);
            if (a >= 0 && b >= 0) c = {a, b};
        }
        def.cambiosTextura.push_back(c);
    }
}

bool LectorDef::Lee()
{
    uint32_t flags = 0;
    for (const Interruptor& s : kInterruptores)
        if (bloque->GetBool(s.clave, false)) flags |= s.flag;
    LeeBasicos();
    LeePorTick();
    LeeTexturas();
    LeeSecuencia();
    LeePosRelGen();
    if (!LeeMarcasTiempo() || !LeeSonidos() || !LeePasos() || !LeeAnclajes() || !LeeTransiciones()) return false;
    if (const NodoDatos* frames = bloque->GetHijo("FRAMES_REPRESENTATIVOS")) {
        def.frameRepresentativoInicial = frames->GetInt("FRAME_INICIAL", 0);
        def.frameRepresentativoFinal = frames->GetInt("FRAME_FINAL", 0);
    }
    def.flags |= flags;
    return true;
}

}  // namespace

std::unique_ptr<DefAnimacion> DefAnimacion::Lee(int32_t animacion, const NodoDatos* bloque, bool silencioso,
                                                const Representacion* representacion, std::string* error)
{
    if (bloque == nullptr) return nullptr;
    auto def = std::make_unique<DefAnimacion>();
    def->animacion = animacion;
    LectorDef lector(*def, bloque, representacion);
    if (!lector.Lee()) {
        const char* nombre = GetNombreAnimacion(animacion);
        if (!silencioso) AvisoAnimacion("%s: %s", nombre != nullptr ? nombre : "?", lector.error.c_str());
        if (error != nullptr) *error = lector.error;
        return nullptr;
    }
    return def;
}

void DefAnimacion::Libera()
{
    marcasTiempo.clear();
    marcasPasos.clear();
    sonidos.clear();
    cambiosPorTick.clear();
    cambiosTextura.clear();
    transiciones.reset();
    anclajes.reset();
}

bool DefAnimacion::GetFramesRepresentativos(int32_t& primero, int32_t& ultimo) const
{
    if (frameRepresentativoInicial == frameRepresentativoFinal) return false;
    primero = frameRepresentativoInicial;
    ultimo = frameRepresentativoFinal;
    return true;
}

bool DefAnimacion::GetCambiosPartes(int32_t frame, uint32_t activar[2], uint32_t quitar[2]) const
{
    bool hay = false;
    for (const CambioPorTick& c : cambiosPorTick) {
        if (c.tick != frame) continue;
        activar[0] |= c.enciende.bajo;
        activar[1] |= c.enciende.alto;
        quitar[0] |= c.apaga.bajo;
        quitar[1] |= c.apaga.alto;
        hay = true;
    }
    return hay;
}
