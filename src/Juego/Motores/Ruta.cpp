// Reading routes and their steps from the mission data, and walking a route with a cursor.
#include <algorithm>
#include <cstring>
#include <string>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Motores/Ruta.h"
#include "base/CompararTextos.h"
#include "data/NodoDatos.h"
#include "platform/Plataforma.h"

namespace {

// The keywords of the step kinds, by kind (0 has none).
const char* const PALABRAS_PASO[NUM_TIPOS_PASO_RUTA] = {
    "",
    "IR_A_PUNTO",
    "AGACHARSE",
    "LEVANTARSE",
    "ENCORVARSE",
    "ARRODILLARSE",
    "ESPERAR",
    "ENCARARSE",
    "IR_A_TRANSFER",
    "BUCEAR",
    "EMERGER",
    "LANZAR_TRIGGER",
    "ENLAZAR_CON_RUTA",
    "POSE_COSTUMBRISTA",
    "POSE_REPETIDA",
};
const char* const MODOS[] = {"ANDANDO", "CORRIENDO", "AGACHADO", "ENCORVADO"};
const char* const TIPOS_RUTA[NUM_TIPOS_RUTA] = {"PINGPONG", "LOOP", "JUMP", "EXIT", "STOPPED", "TOTAL_STOPPED"};

constexpr int32_t TAM_PALABRA = 64;

void Avisa(const std::string& texto) { plataforma::SalidaDepuracion(("Routes: " + texto + "\n").c_str()); }

// The text of a member (the default when absent) into a name field; false, with a message, when
// it is longer than the field holds.
bool LeeNombre(const NodoDatos* nodo, const char* clave, const char* porDefecto, char (&destino)[TAM_NOMBRE_RUTA])
{
    const NodoDatos* hijo = nodo != nullptr ? nodo->GetHijo(clave) : nullptr;
    char texto[TAM_NOMBRE_RUTA + 1] = {};
    if (hijo != nullptr)
        hijo->ValorCadena(texto, sizeof texto);
    else
        std::strncpy(texto, porDefecto, TAM_NOMBRE_RUTA);
    if (std::strlen(texto) >= size_t(TAM_NOMBRE_RUTA)) {
        Avisa(std::string("the name \"") + texto + "...\" of \"" + clave + "\" is longer than 31 characters");
        return false;
    }
    std::memset(destino, 0, sizeof destino);
    std::memcpy(destino, texto, std::strlen(texto));
    return true;
}

// The index of a word among the texts, compared without regard to case; -1 when none.
template <size_t N>
int32_t IndiceDe(const char* const (&textos)[N], const char* palabra)
{
    for (size_t i = 0; i < N; ++i)
        if (textos[i][0] != '\0' && IgualesSinMayusculas(textos[i], palabra)) return int32_t(i);
    return -1;
}

int32_t LeeModo(const NodoDatos* p)
{
    char texto[TAM_PALABRA] = {};
    if (p != nullptr) p->GetCadena("MODO", texto, sizeof texto, "");
    return std::max(IndiceDe(MODOS, texto), 0);
}

float LeeVelocidad(const NodoDatos* p, float velocidadRuta)
{
    const float v = p != nullptr ? p->GetFloat("VEL", 0.0f) : 0.0f;
    return v != 0.0f ? v : velocidadRuta;
}

uint32_t LeeAngulo(const NodoDatos* p)
{
    const NodoDatos* hijo = p != nullptr ? p->GetHijo("ANGULO") : nullptr;
    return hijo != nullptr ? hijo->ComoAngulo() : 0;
}

int32_t LeeAnimacion(const NodoDatos* p, const char* clave)
{
    char texto[TAM_PALABRA] = {};
    if (p != nullptr) p->GetCadena(clave, texto, sizeof texto, "");
    return GetIndiceAnimacion(texto);
}

// "XYZ" in the scenario "ESC", with the floor under it. False, with a message, when the scenario
// is not one of the world's: a point is never looked for in a scene that is not there.
bool LeePosicion(const NodoDatos* p, Vector3D& posicion, PoligonoMapa*& poligono, int32_t& escenario)
{
    float v[3] = {};
    if (p != nullptr) p->GetVector3("XYZ", v, 0.0f, 0.0f, 0.0f);
    char escena[TAM_NOMBRE_RUTA] = {};
    if (!LeeNombre(p, "ESC", "", escena)) return false;
    escenario = GetNumEscenarioMundo(escena);
    if (escenario < 0) {
        Avisa(std::string("the scenario \"") + escena + "\" of a step is not in the world");
        return false;
    }
    posicion = Vector3D{v[0], v[1], v[2]};
    poligono = GetPoligonoBajoPuntoMundo(escenario, posicion);
    return true;
}

bool LeePoses(const NodoDatos* p, AccionRuta& a)
{
    const NodoDatos* lista = p != nullptr ? p->GetHijo("POSES") : nullptr;
    const int32_t n = lista != nullptr ? lista->GetNumHijos() : 0;
    a.poses.reserve(8);
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* nodo = lista->GetHijoIndice(i);
        PoseRuta pose;
        int32_t escenario = -1;
        if (!LeePosicion(nodo, pose.posicion, pose.poligono, escenario)) return false;
        pose.angulo = LeeAngulo(nodo);
        pose.animacion1 = LeeAnimacion(nodo, "ANIMACION1");
        pose.animacion2 = LeeAnimacion(nodo, "ANIMACION2");
        pose.porcentajeAnim2 = nodo != nullptr ? nodo->GetFloat("PORCENTAJEANIM2", 0.0f) : 0.0f;
        if (a.poses.size() == a.poses.capacity()) a.poses.reserve(a.poses.size() + 4);
        a.poses.push_back(pose);
    }
    return true;
}

// The parameters of the action's kind; false when one is refused.
bool LeeParametros(AccionRuta& a, const NodoDatos* p, float velocidadRuta, bool vuelta)
{
    switch (a.tipo) {
    case PASO_RUTA_IR_A_PUNTO:
        a.modo = LeeModo(p);
        a.velocidad = LeeVelocidad(p, velocidadRuta);
        return LeePosicion(p, a.posicion, a.poligono, a.escenario);
    case PASO_RUTA_ESPERAR: a.tiempo = p != nullptr ? p->GetInt("TIEMPO", 0) : 0; return true;
    case PASO_RUTA_ENCARARSE: a.angulo = LeeAngulo(p); return true;
    case PASO_RUTA_IR_A_TRANSFER:
        a.modo = LeeModo(p);
        a.velocidad = LeeVelocidad(p, velocidadRuta);
        return LeeNombre(p, vuelta ? "VUELTA" : "IDA", "", a.nombreIda) &&
               LeeNombre(p, vuelta ? "IDA" : "VUELTA", "", a.nombreVuelta);
    case PASO_RUTA_LANZAR_TRIGGER: {
        char texto[TAM_PALABRA] = {};
        if (p != nullptr) p->GetCadena("TRIGGER", texto, sizeof texto, "");
        a.codigo = EmpaquetaCodigo(texto);
        return true;
    }
    case PASO_RUTA_ENLAZAR_CON_RUTA: return LeeNombre(p, "RUTA", "", a.ruta);
    case PASO_RUTA_POSE_COSTUMBRISTA: return LeePosicion(p, a.posicion, a.poligono, a.escenario) && LeePoses(p, a);
    case PASO_RUTA_POSE_REPETIDA:
        a.animacion = LeeAnimacion(p, "ANIMACION");
        a.repeticiones = p != nullptr ? p->GetInt("REPETICIONES", 0) : 0;
        return true;
    default: return true;
    }
}

bool IsMovimiento(const EtapaRuta& paso)
{
    const int32_t t = paso.GetTipo();
    return t == PASO_RUTA_IR_A_PUNTO || t == PASO_RUTA_IR_A_TRANSFER;
}

// The entity of that name in the running world, once: a name already looked up keeps its find.
Bicho* Entidad(EnlaceLista& enlace, const char* nombre)
{
    if (Bicho* b = BichoDeEnlace(enlace)) return b;
    Bicho* b = nombre[0] != '\0' ? BuscaBichoMundoEnCurso(nombre) : nullptr;
    EnlazaABicho(enlace, b);
    return b;
}

// The door on the other side of a transfer's opening; null for anything but a door.
Bicho* Enlazada(const Bicho* transfer)
{
    if (transfer == nullptr || GetTipoComporBicho(transfer) != TIPO_COMPOR_PUERTA) return nullptr;
    const auto* datos = static_cast<const DatosPuerta*>(GetDatosTipoBicho(transfer));
    return datos != nullptr ? BichoDeEnlace(datos->otroLado) : nullptr;
}

// The indices of the way back of a ping-pong route: from the step before the last movement down
// to the one after the first, in groups each opened by a movement step and holding the
// non-movement steps after it, nearest the end first, each group in its own order.
std::vector<int32_t> IndicesVuelta(const std::vector<EtapaRuta>& pasos)
{
    std::vector<int32_t> vuelta;
    int32_t primero = -1, ultimo = -1;
    for (int32_t i = 0; i < int32_t(pasos.size()); ++i) {
        if (!IsMovimiento(pasos[size_t(i)])) continue;
        if (primero < 0) primero = i;
        ultimo = i;
    }
    if (primero < 0 || ultimo - 1 <= primero) return vuelta;
    int32_t finGrupo = ultimo - 1;
    for (int32_t k = ultimo - 1; k > primero; --k) {
        if (!IsMovimiento(pasos[size_t(k)])) continue;
        for (int32_t j = k; j <= finGrupo; ++j) vuelta.push_back(j);
        finGrupo = k - 1;
    }
    return vuelta;
}

// Reads the route's steps again, then the way back after them.
bool DesplegaVuelta(Ruta& ruta, const NodoDatos* escalas)
{
    const std::vector<int32_t> vuelta = IndicesVuelta(ruta.pasos);
    std::vector<EtapaRuta> pasos(ruta.pasos.size() + vuelta.size());
    for (size_t i = 0; i < pasos.size(); ++i) {
        const bool deVuelta = i >= ruta.pasos.size();
        const int32_t origen = deVuelta ? vuelta[i - ruta.pasos.size()] : int32_t(i);
        if (CreaPasoRuta(pasos[i], escalas->GetHijoIndice(origen), ruta.velocidad, deVuelta) != 0) return false;
    }
    ruta.pasos = std::move(pasos);
    return true;
}

}  // namespace

Bicho* EtapaRuta::GetObjetivo() const
{
    return accion && accion->tipo == PASO_RUTA_IR_A_TRANSFER ? BichoDeEnlace(accion->objetivo) : nullptr;
}

void EtapaRuta::ResuelveTransfer(int32_t direccion)
{
    if (!accion || accion->tipo != PASO_RUTA_IR_A_TRANSFER) return;
    AccionRuta& a = *accion;
    const bool ida = direccion == 1;
    Bicho* objetivo = ida ? Entidad(a.entidadIda, a.nombreIda) : Entidad(a.entidadVuelta, a.nombreVuelta);
    if (objetivo == nullptr)
        objetivo = Enlazada(ida ? Entidad(a.entidadVuelta, a.nombreVuelta) : Entidad(a.entidadIda, a.nombreIda));
    EnlazaABicho(a.objetivo, objetivo);
}

int32_t CreaPasoRuta(EtapaRuta& paso, const NodoDatos* nodo, float velocidadRuta, bool vuelta)
{
    paso.valido = 0;
    paso.accion = std::make_unique<AccionRuta>();
    const NodoDatos* clave = nodo != nullptr ? nodo->GetHijoIndice(0) : nullptr;
    if (clave == nullptr) return 1;
    char palabra[TAM_PALABRA] = {};
    clave->ValorCadena(palabra, sizeof palabra);
    // An unknown keyword makes an empty step.
    paso.accion->tipo = std::max(IndiceDe(PALABRAS_PASO, palabra), 0);
    if (!LeeParametros(*paso.accion, nodo->GetHijoIndice(1), velocidadRuta, vuelta)) {
        paso.accion = std::make_unique<AccionRuta>();
        return 1;
    }
    paso.valido = 1;
    return 0;
}

const EtapaRuta* Ruta::GetPaso(int32_t i) const { return i >= 0 && i < GetNumPasos() ? &pasos[size_t(i)] : nullptr; }

EtapaRuta* Ruta::GetPaso(int32_t i) { return i >= 0 && i < GetNumPasos() ? &pasos[size_t(i)] : nullptr; }

uint8_t Ruta::TienePasos() const
{
    return std::any_of(pasos.begin(), pasos.end(), [](const EtapaRuta& p) { return p.GetTipo() != 0; }) ? 1 : 0;
}

void Ruta::Vacia()
{
    configurado = 0;
    pasos.clear();
    tipo = RUTA_PINGPONG;
    velocidad = VELOCIDAD_RUTA_POR_DEFECTO;
    std::memset(nombre, 0, sizeof nombre);
    tieneCodigo = 0;
    codigo = 0;
    iteraciones = 0;
    std::memset(rutaAlFinal, 0, sizeof rutaAlFinal);
}

int32_t LeeRuta(Ruta& ruta, const NodoDatos* nodo)
{
    ruta.Vacia();
    auto falla = [&ruta]() {
        ruta.Vacia();
        return 1;
    };
    if (nodo == nullptr || !LeeNombre(nodo, "NOMBRE", NOMBRE_RUTA_POR_DEFECTO, ruta.nombre)) return falla();
    if (const NodoDatos* bucle = nodo->GetHijo("BUCLE")) {
        ruta.iteraciones = bucle->GetInt("ITERACIONES", 0);
        if (!LeeNombre(bucle, "RUTA_AL_FINAL", NOMBRE_RUTA_POR_DEFECTO, ruta.rutaAlFinal)) return falla();
    }
    if (std::strlen(ruta.nombre) == 4) {
        ruta.tieneCodigo = 1;
        ruta.codigo = EmpaquetaCodigo(ruta.nombre);
    }
    char tipo[TAM_PALABRA] = {};
    nodo->GetCadena("TIPO", tipo, sizeof tipo, "PINGPONG");
    ruta.tipo = std::max(IndiceDe(TIPOS_RUTA, tipo), 0);
    ruta.velocidad = nodo->GetFloat("VEL", VELOCIDAD_RUTA_POR_DEFECTO);

    const NodoDatos* escalas = nodo->GetHijo("ESCALAS");
    const int32_t n = escalas != nullptr ? escalas->GetNumHijos() : 0;
    if (n < 1) {
        Avisa(std::string("the route \"") + ruta.nombre + "\" has no steps");
        return falla();
    }
    ruta.pasos.resize(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        EtapaRuta& paso = ruta.pasos[size_t(i)];
        if (CreaPasoRuta(paso, escalas->GetHijoIndice(i), ruta.velocidad, false) != 0) {
            Avisa(std::string("step ") + std::to_string(i) + " of the route \"" + ruta.nombre + "\" cannot be read");
            return falla();
        }
        paso.ResuelveTransfer(1);
    }
    if (!ruta.TienePasos()) {
        Avisa(std::string("the route \"") + ruta.nombre + "\" has only empty steps");
        return falla();
    }
    if (ruta.tipo == RUTA_PINGPONG) {
        if (!DesplegaVuelta(ruta, escalas)) return falla();
        ruta.tipo = RUTA_LOOP;
    }
    ruta.configurado = 1;
    return 0;
}

int32_t Ruta::AvanzaCursor(CursorRuta& cursor) const
{
    const int32_t n = GetNumPasos();
    if (cursor.indice == n && tipo == RUTA_STOPPED) {
        ++cursor.vueltas;
        return CURSOR_PARADO;
    }
    // A cursor read back from a save may hold any values: the step wraps rather than overflows.
    cursor.indice = int32_t(uint32_t(cursor.indice) + uint32_t(cursor.direccion));
    int32_t resultado = CURSOR_SIGUE;
    if (cursor.indice < 0) {
        ++cursor.vueltas;
        cursor.indice = 1;
        cursor.direccion = 1;
        resultado = cursor.vueltas == iteraciones ? CURSOR_ITERACIONES_HECHAS : CURSOR_SIGUE;
    }
    if (cursor.indice != n) return resultado;
    switch (tipo) {
    case RUTA_PINGPONG:
        cursor.indice = std::max(n - 2, 0);
        cursor.direccion = -1;
        return resultado;
    case RUTA_LOOP:
        cursor.indice = 0;
        ++cursor.vueltas;
        return cursor.vueltas == iteraciones ? CURSOR_ITERACIONES_HECHAS : CURSOR_SIGUE;
    case RUTA_JUMP: cursor.indice = 0; return CURSOR_SALTO_AL_PRINCIPIO;
    case RUTA_EXIT: return CURSOR_SALIDA;
    case RUTA_STOPPED: return CURSOR_PARADO;
    default: return resultado;
    }
}

void Ruta::InvierteCursor(CursorRuta& cursor) const
{
    const int64_t anterior = cursor.direccion;
    cursor.direccion = int32_t(uint32_t(0) - uint32_t(cursor.direccion));
    cursor.indice = int32_t(std::clamp<int64_t>(cursor.indice - anterior, 0, std::max(GetNumPasos() - 1, 0)));
}
