#include "Juego/Personajes/ManejadorArmaUsuario.h"

#include <cmath>
#include <cstdio>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/EntradasAcciones.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "data/Dificultad.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"
#include "data/ParGlobal.h"
#include "platform/Plataforma.h"

namespace {

// The event a slingshot stone hands to what it hits, with the shooter as parameter.
constexpr int32_t EVENTO_PIEDRA_TIRACHINAS = 223;
// How far behind the shooter the burst's fan starts, and how far above the aimed height its
// shots go.
constexpr float RETROCESO_RAFAGA = 100.0f;
constexpr float ALTURA_DISPARO_RAFAGA = 50.0f;
// The burst's actions toward a point (from a window, from where the shooter stands).
constexpr int32_t ACCION_RAFAGA_VENTANA = 56;
constexpr int32_t ACCION_RAFAGA = 34;
constexpr float PI = 3.14159265358979323846f;

// ---- The weapons ----

// The weapons with animations, in the order of their animation rows.
enum FilaArma : int32_t {
    FILA_PISTOLA,
    FILA_RIFLE_CORTO,
    FILA_METRALLETA,
    FILA_ARPON,
    FILA_BAZOOKA,
    FILA_TIRACHINAS,
    NUM_FILAS_ARMA,
};
enum UsoAnimacion : int32_t { USO_DESENFUNDAR, USO_ENFUNDAR, USO_DISPARAR, NUM_USOS };
enum ColumnaPostura : int32_t { COLUMNA_VENTANA, COLUMNA_TIERRA, COLUMNA_DE_PIE, COLUMNA_BUCEANDO, NUM_COLUMNAS };

// The animation names by weapon, use and posture column; null where the weapon has none.
// clang-format off
constexpr const char* NOMBRES_ANIMACION[NUM_FILAS_ARMA][NUM_USOS][NUM_COLUMNAS] = {
    {{"VENTANA_DESENFUNDAR_PISTOLA", "DESENFUNDAR_PISTOLA_EN_TIERRA", "DESENFUNDAR_PISTOLA", nullptr},
     {"VENTANA_ENFUNDAR_PISTOLA", "ENFUNDAR_PISTOLA_EN_TIERRA", "ENFUNDAR_PISTOLA", nullptr},
     {"VENTANA_DISPARAR_PISTOLA", "DISPARAR_PISTOLA_EN_TIERRA", "DISPARAR_PISTOLA", nullptr}},
    {{"VENTANA_DESENF_RIFLE_CORTO", "DESENF_RIFLE_CORTO_EN_TIERRA", "DESENFUNDAR_RIFLE_CORTO", nullptr},
     {"VENTANA_ENF_RIFLE_CORTO", "ENF_RIFLE_CORTO_EN_TIERRA", "ENFUNDAR_RIFLE_CORTO", nullptr},
     {"VENTANA_DISP_RIFLE_CORTO", "DISP_RIFLE_CORTO_EN_TIERRA", "DISPARAR_RIFLE_CORTO", nullptr}},
    {{"VENTANA_DESENFUNDAR_Z", "DESENFUNDAR_Z_EN_TIERRA", "DESENFUNDAR_Z", nullptr},
     {"VENTANA_ENFUNDAR_Z", "ENFUNDAR_Z_EN_TIERRA", "ENFUNDAR_Z", nullptr},
     {"VENTANA_DISPARAR_Z", "DISPARAR_Z_EN_TIERRA", "DISPARAR_Z", nullptr}},
    {{"VENTANA_DESENFUNDAR_ARPON", "DESENFUNDAR_ARPON_EN_TIERRA", "DESENFUNDAR_ARPON", "BUCEANDO_DESENFUNDAR_ARPON"},
     {"VENTANA_ENFUNDAR_ARPON", "ENFUNDAR_ARPON_EN_TIERRA", "ENFUNDAR_ARPON", "BUCEANDO_ENFUNDAR_ARPON"},
     {"VENTANA_DISPARAR_ARPON", "DISPARAR_ARPON_EN_TIERRA", "DISPARAR_ARPON", "BUCEANDO_DISPARAR_ARPON"}},
    {{"VENTANA_DESENFUNDAR_BAZOOKA", "DESENFUNDAR_BAZOOKA_EN_TIERRA", "DESENFUNDAR_BAZOOKA", nullptr},
     {"VENTANA_ENFUNDAR_BAZOOKA", "ENFUNDAR_BAZOOKA_EN_TIERRA", "ENFUNDAR_BAZOOKA", nullptr},
     {"VENTANA_DISPARAR_BAZOOKA", "DISPARAR_BAZOOKA_EN_TIERRA", "DISPARAR_BAZOOKA", nullptr}},
    {{nullptr, nullptr, "DESENFUNDAR_TIRACHINAS", nullptr},
     {nullptr, nullptr, "ENFUNDAR_TIRACHINAS", nullptr},
     {nullptr, nullptr, "DISPARAR_TIRACHINAS", nullptr}},
};
// clang-format on

// The indices, looked up once.
struct IndicesAnimacionArma {
    int32_t indice[NUM_FILAS_ARMA][NUM_USOS][NUM_COLUMNAS];
    IndicesAnimacionArma()
    {
        for (int32_t f = 0; f < NUM_FILAS_ARMA; ++f)
            for (int32_t u = 0; u < NUM_USOS; ++u)
                for (int32_t c = 0; c < NUM_COLUMNAS; ++c) {
                    const char* nombre = NOMBRES_ANIMACION[f][u][c];
                    indice[f][u][c] = nombre != nullptr ? GetIndiceAnimacion(nombre) : -1;
                }
    }
};
const IndicesAnimacionArma& IndicesAnimacion()
{
    static const IndicesAnimacionArma indices;
    return indices;
}

int32_t FilaDe(int32_t codigo)
{
    switch (codigo) {
    case CODIGO_ARMA_PISTOLA: return FILA_PISTOLA;
    case CODIGO_ARMA_RIFLE_CORTO: return FILA_RIFLE_CORTO;
    case CODIGO_ARMA_METRALLETA: return FILA_METRALLETA;
    case CODIGO_ARMA_ARPON: return FILA_ARPON;
    case CODIGO_ARMA_BAZOOKA: return FILA_BAZOOKA;
    case CODIGO_ARMA_TIRACHINAS: return FILA_TIRACHINAS;
    default: return -1;
    }
}

// The reload time of a code (its index among the six), -1 for a code without one.
int32_t RecargaDe(int32_t codigo)
{
    switch (codigo) {
    case CODIGO_ARMA_PISTOLA: return RECARGA_PISTOLA;
    case CODIGO_ARMA_ARPON: return RECARGA_ARPON;
    case CODIGO_ARMA_METRALLETA: return RECARGA_METRALLETA;
    case CODIGO_ARMA_RIFLE_CORTO: return RECARGA_RIFLE_CORTO;
    case CODIGO_ARMA_BAZOOKA: return RECARGA_BAZOOKA;
    case CODIGO_ARMA_TIRACHINAS: return RECARGA_TIRACHINAS;
    default: return -1;
    }
}

// The item kind whose ammunition a code spends; 0 for a code that spends none.
int32_t TipoMunicionDe(int32_t codigo)
{
    switch (codigo) {
    case CODIGO_ARMA_PISTOLA: return OBJ_PISTOLA;
    case CODIGO_ARMA_RIFLE_CORTO: return OBJ_RIFLE;
    case CODIGO_ARMA_METRALLETA: return OBJ_METRALLETA;
    case CODIGO_ARMA_ARPON: return OBJ_ARPON;
    case CODIGO_ARMA_BAZOOKA: return OBJ_BAZOOKA;
    default: return 0;
    }
}

bool IsCodigoValido(int32_t codigo) { return codigo == CODIGO_ARMA_NINGUNA || FilaDe(codigo) >= 0; }

// The record's ammunition counter of a code; null for a code without one.
int32_t* ContadorMunicion(ParametrosPersonaje& p, int32_t codigo)
{
    switch (codigo) {
    case CODIGO_ARMA_PISTOLA: return &p.municionPistola;
    case CODIGO_ARMA_RIFLE_CORTO: return &p.municionRifleCorto;
    case CODIGO_ARMA_METRALLETA: return &p.municionMetralleta;
    case CODIGO_ARMA_ARPON: return &p.municionArpon;
    case CODIGO_ARMA_BAZOOKA: return &p.municionBazooka;
    default: return nullptr;
    }
}

// The weapon bit of the record's status flags.
uint32_t BitArma(int32_t codigo)
{
    switch (codigo) {
    case CODIGO_ARMA_PISTOLA: return 1u << 24;
    case CODIGO_ARMA_ARPON: return 1u << 25;
    case CODIGO_ARMA_METRALLETA: return 1u << 26;
    case CODIGO_ARMA_RIFLE_CORTO: return 1u << 27;
    default: return 0;
    }
}
constexpr uint32_t ESTADO_DESENFUNDANDO = 1u << 15;
constexpr uint32_t ESTADO_ENFUNDANDO = 1u << 16;

// ---- The actions ----

enum TipoObjetivoDisparo : int32_t { OBJETIVO_BICHO, OBJETIVO_DUMMY, OBJETIVO_POSICION };

// The action number by target kind, window or not, and weapon (pistol, short rifle, machine gun,
// harpoon gun, bazooka); the slingshot tests with the pistol's numbers.
constexpr int32_t ACCIONES_DISPARO[3][2][5] = {
    {{2, 9, 3, 0, 5}, {11, 10, 12, 1, 6}},
    {{19, 24, 20, 15, 17}, {26, 25, 27, 16, 18}},
    {{32, 51, 34, 30, 60}, {54, 52, 56, 31, 61}},
};

// The column of a code in the table; -1 for a code outside it.
int32_t ColumnaAccion(int32_t codigo)
{
    switch (codigo) {
    case CODIGO_ARMA_PISTOLA:
    case CODIGO_ARMA_TIRACHINAS: return 0;
    case CODIGO_ARMA_RIFLE_CORTO: return 1;
    case CODIGO_ARMA_METRALLETA: return 2;
    case CODIGO_ARMA_ARPON: return 3;
    case CODIGO_ARMA_BAZOOKA: return 4;
    default: return -1;
    }
}

bool PuntoDeDummy(Dummy* dummy, PuntoObjeto& punto)
{
    if (dummy == nullptr) return false;
    punto.dueno = dummy->dueno;
    return dummy->GetPosicion(punto.posicion, punto.poligono);
}

double RadianesDe(uint32_t angulo) { return static_cast<double>(angulo) * (PI / 2147483648.0); }
uint32_t AnguloDeRadianes(double radianes)
{
    return static_cast<uint32_t>(static_cast<int64_t>(radianes * (2147483648.0 / PI)));
}

bool IsInvulnerable()
{
    const ConsultasMision* mision = GetConsultasMision();
    return (mision != nullptr && mision->IsInvulnerable()) || GetServiciosPersonajes().IsInvulnerableProtas();
}

// ---- The reload keys ----

constexpr const char* RAICES_RECARGA[NUM_RECARGAS] = {"TRECARGAPISTOLA",    "TRECARGAARPON",   "TRECARGAMETRALLETA",
                                                      "TRECARGARIFLECORTO", "TRECARGABAZOOKA", "TRECARGATIRACHINAS"};
constexpr const char* SUFIJOS_DIFICULTAD[3] = {"FACIL", "NORMAL", "DIFICIL"};

// Each key looked up once in the parameters the program runs with, and a missing key named once
// on the diagnostic output (both again only when other parameters are installed).
struct CacheRecarga {
    const ParGlobal* parametros = nullptr;
    int32_t numDatos = 0;
    int32_t indice[NUM_CLAVES_RECARGA] = {};
    bool buscada[NUM_CLAVES_RECARGA] = {};
    bool avisada[NUM_CLAVES_RECARGA] = {};
};
CacheRecarga s_recarga;

int32_t LeeRecarga(int32_t recarga, int32_t dificultad)
{
    const int32_t numDatos = g_ParGlobal != nullptr ? g_ParGlobal->GetNumDatos() : 0;
    if (s_recarga.parametros != g_ParGlobal || s_recarga.numDatos != numDatos) {
        s_recarga.parametros = g_ParGlobal;
        s_recarga.numDatos = numDatos;
        for (bool& b : s_recarga.buscada) b = false;
        for (bool& b : s_recarga.avisada) b = false;
    }
    const int32_t i = recarga * 3 + dificultad;
    char clave[32];
    GetClaveRecarga(recarga, dificultad, clave, sizeof clave);
    if (!s_recarga.buscada[i]) {
        s_recarga.indice[i] = g_ParGlobal != nullptr ? g_ParGlobal->BuscaDato(clave) : -1;
        s_recarga.buscada[i] = true;
    }
    if (s_recarga.indice[i] < 0) {
        if (!s_recarga.avisada[i]) {
            s_recarga.avisada[i] = true;
            char linea[96];
            std::snprintf(linea, sizeof linea, "Weapons: the global parameters lack %s; its reload time is 0\n", clave);
            plataforma::SalidaDepuracion(linea);
        }
        return 0;
    }
    return g_ParGlobal->GetDatoInt(s_recarga.indice[i], 0);
}

}  // namespace

const char* GetNombreAnimacionManejador(int32_t indice)
{
    int32_t vistos = 0;
    for (const auto& fila : NOMBRES_ANIMACION)
        for (const auto& uso : fila)
            for (const char* nombre : uso)
                if (nombre != nullptr && vistos++ == indice) return nombre;
    return nullptr;
}

bool GetClaveRecarga(int32_t recarga, int32_t dificultad, char* buffer, int32_t tamano)
{
    if (buffer == nullptr || tamano <= 0) return false;
    buffer[0] = '\0';
    if (recarga < 0 || recarga >= NUM_RECARGAS || dificultad < 0 || dificultad > 2) return false;
    std::snprintf(buffer, static_cast<size_t>(tamano), "%s%s", RAICES_RECARGA[recarga], SUFIJOS_DIFICULTAD[dificultad]);
    return true;
}

uint32_t ManejadorArmaUsuario::CalculaPasoRafaga(float distancia)
{
    const double d = distancia;
    const double cuerda = std::fabs(2.0 * d * std::sin(3.0 * PI / 180.0));
    const double d2 = d * d;
    // Where the square root has no real value the 3 degrees stay.
    if (cuerda < 20.0 && d2 > 10.0) return AnguloDeRadianes(std::atan2(10.0, std::sqrt(d2 - 10.0)));
    if (cuerda > 30.0 && d2 > 15.0) return AnguloDeRadianes(std::atan2(15.0, std::sqrt(d2 - 15.0)));
    return PASO_RAFAGA_BASE;
}

ManejadorArmaUsuario::~ManejadorArmaUsuario() { Libera(); }

void ManejadorArmaUsuario::Vacia()
{
    operacion = OPERACION_ARMA_NINGUNA;
    fase = FASE_ARMA_QUIETA;
    armaEnMano = armaPedida = CODIGO_ARMA_NINGUNA;
    posicionObjetivo = Vector3D{};
    configurado = desenfundada = apostado = enfundadoPendiente = 0;
    animacion = -1;
    envios.clear();
    dueno = bichoObjetivo = nullptr;
    dummyObjetivo = nullptr;
    compor = nullptr;
    for (int32_t& t : tiemposRecarga) t = 0;
    enfriamiento = 0;
    rafagaActiva = 0;
    cuentaRafaga = disparosRafaga = 0;
    anguloRafaga = pasoRafaga = 0;
    origenRafaga = Vector3D{};
    distanciaRafaga = alturaRafaga = 0.0f;
}

void ManejadorArmaUsuario::LimpiaOperacion()
{
    bichoObjetivo = nullptr;
    dummyObjetivo = nullptr;
    posicionObjetivo = Vector3D{};
    rafagaActiva = 0;
    cuentaRafaga = disparosRafaga = 0;
    anguloRafaga = pasoRafaga = 0;
    origenRafaga = Vector3D{};
    distanciaRafaga = alturaRafaga = 0.0f;
    animacion = -1;
    operacion = OPERACION_ARMA_NINGUNA;
    fase = FASE_ARMA_QUIETA;
}

int32_t ManejadorArmaUsuario::Inicializa(const NodoDatos*)
{
    if (configurado) Libera();
    Vacia();
    configurado = 1;
    const int32_t dificultad = GetDificultadFuente();
    if (dificultad < 0 || dificultad > 2) return 0;
    for (int32_t r = 0; r < NUM_RECARGAS; ++r) tiemposRecarga[r] = LeeRecarga(r, dificultad);
    return 0;
}

void ManejadorArmaUsuario::Libera()
{
    if (configurado) Vacia();
}

int32_t ManejadorArmaUsuario::SetDueno(Bicho* nuevoDueno, ComporUsuario* nuevoCompor)
{
    if (nuevoDueno == nullptr || nuevoCompor == nullptr) return 1;
    dueno = nuevoDueno;
    compor = nuevoCompor;
    return 0;
}

int32_t ManejadorArmaUsuario::ReenganchaTrasCarga(int32_t bandera, ComporUsuario* nuevoCompor)
{
    if (bandera == 0) compor = nuevoCompor;
    return 0;
}

// ---- Choosing the weapon ----

bool ManejadorArmaUsuario::IsLlevaArma(int32_t codigo) const
{
    ObjetosPortados* portados = dueno != nullptr ? dueno->GetObjetosPortados() : nullptr;
    return portados != nullptr && portados->BuscaArmaDeTipo(codigo, nullptr, 0) != nullptr;
}

int32_t ManejadorArmaUsuario::SeleccionaArma(int32_t codigo)
{
    bool aceptada = false;
    if (codigo == CODIGO_ARMA_NINGUNA) {
        aceptada = armaEnMano != CODIGO_ARMA_NINGUNA &&
                   !(operacion == OPERACION_ARMA_ENFUNDANDO && fase == FASE_ARMA_EN_CURSO);
    } else if (FilaDe(codigo) >= 0) {
        aceptada = IsLlevaArma(codigo);
    }
    if (!aceptada) {
        armaPedida = armaEnMano;
        return 1;
    }
    armaEnMano = armaPedida = codigo;
    return 0;
}

int32_t ManejadorArmaUsuario::AplicaArmaPedida()
{
    if (armaPedida == CODIGO_ARMA_NINGUNA) return 1;
    if (FilaDe(armaPedida) < 0 || !IsLlevaArma(armaPedida)) {
        armaPedida = armaEnMano;
        return 1;
    }
    armaEnMano = armaPedida;
    return 0;
}

int32_t ManejadorArmaUsuario::AplicaArmaPedidaApostado()
{
    if (AplicaArmaPedida() != 0) return 1;
    apostado = 1;
    enfundadoPendiente = 0;
    return 0;
}

int32_t ManejadorArmaUsuario::SeleccionaPistolaCargada()
{
    ObjetosPortados* portados = dueno != nullptr ? dueno->GetObjetosPortados() : nullptr;
    if (portados == nullptr) return 1;
    bool hay = false;
    CLista<EntradaObjetoPortado*>& lista = portados->GetLista();
    for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza() && !hay; n = n->siguiente) {
        const Bicho* o = CLista<EntradaObjetoPortado*>::Valor(n)->objeto;
        hay = o != nullptr && o->GetTipoCompor() == OBJ_PISTOLA && GetMunicionObjeto(o) != 0;
    }
    if (!hay) return 1;
    if (IsLlevaArma(CODIGO_ARMA_PISTOLA)) armaEnMano = CODIGO_ARMA_PISTOLA;
    armaPedida = armaEnMano;
    return 0;
}

int32_t ManejadorArmaUsuario::SeleccionaMejorArma()
{
    // The strongest carried firearm with ammunition: the machine gun before the short rifle,
    // the pistol, the bazooka and the harpoon gun.
    constexpr int32_t kOrden[] = {CODIGO_ARMA_METRALLETA, CODIGO_ARMA_RIFLE_CORTO, CODIGO_ARMA_PISTOLA,
                                  CODIGO_ARMA_BAZOOKA, CODIGO_ARMA_ARPON};
    for (int32_t codigo : kOrden)
        if (IsLlevaArma(codigo)) {
            armaPedida = codigo;
            return 0;
        }
    return 1;
}

int32_t ManejadorArmaUsuario::QuitaArma()
{
    if (armaEnMano == CODIGO_ARMA_NINGUNA) return 1;
    if (compor != nullptr) compor->DetieneMovimiento();
    LimpiaOperacion();
    desenfundada = 0;
    armaEnMano = CODIGO_ARMA_NINGUNA;
    return 0;
}

// ---- Animations ----

bool ManejadorArmaUsuario::IsEnVentana() const { return dueno != nullptr && dueno->GetVentanaEnUso() != nullptr; }

int32_t ManejadorArmaUsuario::Animacion(int32_t uso, int32_t codigo) const
{
    const int32_t fila = FilaDe(codigo);
    if (fila < 0 || dueno == nullptr) return -1;
    int32_t columna = COLUMNA_DE_PIE;
    if (IsEnVentana()) {
        columna = COLUMNA_VENTANA;
    } else if (dueno->GetPoligono() != nullptr && dueno->GetPoligono()->tipoTerreno == TERRENO_SUBMARINO) {
        columna = COLUMNA_BUCEANDO;
    } else if (dueno->GetEstadoFisico() == FST_AGACHADO) {
        columna = COLUMNA_TIERRA;
    }
    return IndicesAnimacion().indice[fila][uso][columna];
}

int32_t ManejadorArmaUsuario::GetAnimDesenfundar() const { return Animacion(USO_DESENFUNDAR, armaEnMano); }
int32_t ManejadorArmaUsuario::GetAnimEnfundar() const { return Animacion(USO_ENFUNDAR, armaPedida); }
int32_t ManejadorArmaUsuario::GetAnimDisparar() const { return Animacion(USO_DISPARAR, armaEnMano); }

// Played through the behaviour (an animation the character lacks ends at once) and mirrored on
// the character's dummy while it is active.
void ManejadorArmaUsuario::PonAnimacion(int32_t indice)
{
    animacion = indice;
    if (compor != nullptr) compor->PonAnimacion(indice);
    Dummy* dummy = dueno != nullptr ? dueno->GetDummy() : nullptr;
    if (dummy != nullptr && (dummy->flags & FL_DUMMY_ACTIVO))
        dummy->PonAnimacionAvance(static_cast<float>(indice), -1.0f);
}

// ---- Drawing and holstering ----

int32_t ManejadorArmaUsuario::Desenfunda()
{
    if (operacion == OPERACION_ARMA_DESENFUNDANDO) return 0;
    LimpiaOperacion();
    operacion = OPERACION_ARMA_DESENFUNDANDO;
    fase = FASE_ARMA_EN_CURSO;
    const int32_t indice = GetAnimDesenfundar();
    animacion = indice;
    if (compor != nullptr) compor->armaEnfundada = 0;
    PonAnimacion(indice);
    return 0;
}

int32_t ManejadorArmaUsuario::PideEnfundar()
{
    enfundadoPendiente = 1;
    return 0;
}

void ManejadorArmaUsuario::EmpiezaEnfundar()
{
    LimpiaOperacion();
    operacion = OPERACION_ARMA_ENFUNDANDO;
    fase = FASE_ARMA_EN_CURSO;
    if (compor != nullptr) compor->armaEnfundada = 1;
    PonAnimacion(GetAnimEnfundar());
    enfundadoPendiente = 0;
}

void ManejadorArmaUsuario::Enfunda() { EmpiezaEnfundar(); }

// ---- The tick ----

void ManejadorArmaUsuario::Actualiza()
{
    if (enfriamiento > 0) --enfriamiento;
    if (enfundadoPendiente) {
        EmpiezaEnfundar();
        return;
    }
    if (rafagaActiva) LanzaDisparo();
    if (fase == FASE_ARMA_EN_CURSO) {
        const int32_t reproductor = compor != nullptr ? compor->GetEstadoAnimacion() : REPRODUCTOR_TERMINADO;
        switch (operacion) {
        case OPERACION_ARMA_ENFUNDANDO:
            if (reproductor == REPRODUCTOR_TERMINADO) {
                fase = FASE_ARMA_TERMINADA;
                desenfundada = 0;
                armaEnMano = CODIGO_ARMA_NINGUNA;
            } else if (reproductor == REPRODUCTOR_PARADO) {
                fase = FASE_ARMA_INTERRUMPIDA;
            }
            break;
        case OPERACION_ARMA_DESENFUNDANDO:
            if (reproductor == REPRODUCTOR_TERMINADO) {
                fase = FASE_ARMA_TERMINADA;
                desenfundada = 1;
            } else if (reproductor == REPRODUCTOR_PARADO) {
                fase = FASE_ARMA_INTERRUMPIDA;
            }
            break;
        case OPERACION_ARMA_DISPARO_DUMMY:
        case OPERACION_ARMA_DISPARO_BICHO:
        case OPERACION_ARMA_DISPARO_POSICION:
            if (enfriamiento == 0) fase = FASE_ARMA_TERMINADA;
            break;
        case OPERACION_ARMA_NINGUNA: break;
        default:
            LimpiaOperacion();
            fase = FASE_ARMA_INTERRUMPIDA;
            break;
        }
    }
    if (TipoMunicionDe(armaEnMano) != 0 && IsConMunicion()) armaPedida = armaEnMano;
}

void ManejadorArmaUsuario::RellenaEstado(ParametrosPersonaje& p)
{
    if (operacion == OPERACION_ARMA_DESENFUNDANDO && fase == FASE_ARMA_EN_CURSO)
        p.banderasEstado |= ESTADO_DESENFUNDANDO;
    if (operacion == OPERACION_ARMA_ENFUNDANDO && fase == FASE_ARMA_EN_CURSO) p.banderasEstado |= ESTADO_ENFUNDANDO;
    constexpr int32_t kCodigos[] = {CODIGO_ARMA_PISTOLA, CODIGO_ARMA_RIFLE_CORTO, CODIGO_ARMA_METRALLETA,
                                    CODIGO_ARMA_ARPON, CODIGO_ARMA_BAZOOKA};
    ObjetosPortados* portados = dueno != nullptr ? dueno->GetObjetosPortados() : nullptr;
    for (int32_t codigo : kCodigos) {
        int64_t suma = 0;
        if (portados != nullptr) {
            CLista<EntradaObjetoPortado*>& lista = portados->GetLista();
            for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente) {
                const EntradaObjetoPortado* e = CLista<EntradaObjetoPortado*>::Valor(n);
                if (e->objeto != nullptr && e->objeto->GetTipoCompor() == TipoMunicionDe(codigo))
                    suma += GetMunicionObjeto(e->objeto);
            }
        }
        *ContadorMunicion(p, codigo) = static_cast<int32_t>(suma > MUNICION_INFINITA ? MUNICION_INFINITA : suma);
    }
    p.banderasEstado |= BitArma(armaEnMano);
    p.tipoArma = armaPedida;
}

// ---- Firing ----

int32_t ManejadorArmaUsuario::ClaseAccion() const { return GetParamAccionAliado(GetIdentidadBicho(dueno)); }

int32_t ManejadorArmaUsuario::EscenaVentana() const
{
    Bicho* ventana = dueno != nullptr ? dueno->GetVentanaEnUso() : nullptr;
    const DatosVentana* datos = ventana != nullptr ? DatosDeVentana(ventana) : nullptr;
    if (datos != nullptr && datos->salida.poligono != nullptr) return GetEscenarioDePoligono(datos->salida.poligono);
    return EscenaDeActor(dueno);
}

bool ManejadorArmaUsuario::PruebaBicho(Bicho* objetivo)
{
    if (apostado) return true;
    if (armaEnMano == CODIGO_ARMA_NINGUNA || dueno == nullptr) return false;
    const int32_t columna = ColumnaAccion(armaEnMano);
    if (columna < 0) return true;
    const bool ventana = IsEnVentana();
    const int32_t accion = ACCIONES_DISPARO[OBJETIVO_BICHO][ventana][columna];
    return ventana ? PuedeRealizarAccionB(accion, dueno, objetivo, ClaseAccion(), 0, 1.0f)
                   : PuedeRealizarAccionA(accion, dueno, objetivo, ClaseAccion(), 0, 1.0f);
}

bool ManejadorArmaUsuario::PruebaDummy(Dummy* objetivo)
{
    if (apostado) return true;
    if (armaEnMano == CODIGO_ARMA_NINGUNA || dueno == nullptr) return false;
    const int32_t columna = ColumnaAccion(armaEnMano);
    if (columna < 0) return true;
    PuntoObjeto punto;
    if (!PuntoDeDummy(objetivo, punto)) return false;
    const bool ventana = IsEnVentana();
    const int32_t accion = ACCIONES_DISPARO[OBJETIVO_DUMMY][ventana][columna];
    return ventana ? PuedeRealizarAccionD(accion, dueno, &punto, ClaseAccion(), 0, 1.0f)
                   : PuedeRealizarAccionC(accion, dueno, &punto, ClaseAccion(), 0, 1.0f);
}

bool ManejadorArmaUsuario::PruebaPosicion(const Vector3D& punto)
{
    if (apostado) return true;
    if (armaEnMano == CODIGO_ARMA_NINGUNA || dueno == nullptr) return false;
    const int32_t columna = ColumnaAccion(armaEnMano);
    if (columna < 0) return true;
    const bool ventana = IsEnVentana();
    const int32_t accion = ACCIONES_DISPARO[OBJETIVO_POSICION][ventana][columna];
    return ventana ? PuedeRealizarAccionF(accion, dueno, &punto, EscenaVentana(), ClaseAccion(), 0, 1.0f)
                   : PuedeRealizarAccionE(accion, dueno, &punto, EscenaDeActor(dueno), ClaseAccion(), 0, 1.0f);
}

bool ManejadorArmaUsuario::PuedeDispararABicho(Bicho* objetivo) { return PruebaBicho(objetivo); }
bool ManejadorArmaUsuario::PuedeDispararADummy(Dummy* objetivo) { return PruebaDummy(objetivo); }
bool ManejadorArmaUsuario::PuedeDispararAPosicion(float x, float y, float z) { return PruebaPosicion({x, y, z}); }

bool ManejadorArmaUsuario::IsDisparando() const
{
    return fase == FASE_ARMA_EN_CURSO &&
           (operacion == OPERACION_ARMA_DISPARO_DUMMY || operacion == OPERACION_ARMA_DISPARO_BICHO ||
            operacion == OPERACION_ARMA_DISPARO_POSICION);
}

int32_t ManejadorArmaUsuario::GetTiempoRecarga(int32_t codigo) const
{
    const int32_t r = RecargaDe(codigo);
    return r >= 0 ? tiemposRecarga[r] : 0;
}

int32_t ManejadorArmaUsuario::EmpiezaDisparo(int32_t nuevaOperacion, bool puede)
{
    if (IsDisparando() || !puede || enfriamiento != 0) return 1;
    LimpiaOperacion();
    desenfundada = 1;
    operacion = nuevaOperacion;
    fase = FASE_ARMA_EN_CURSO;
    const int32_t indice = GetAnimDisparar();
    enfriamiento = GetTiempoRecarga(armaEnMano);
    PonAnimacion(indice);
    return 0;
}

int32_t ManejadorArmaUsuario::DisparaABicho(Bicho* objetivo)
{
    if (IsDisparando()) return 1;
    if (EmpiezaDisparo(OPERACION_ARMA_DISPARO_BICHO, PruebaBicho(objetivo)) != 0) return 1;
    bichoObjetivo = objetivo;
    LanzaABicho();
    return 0;
}

int32_t ManejadorArmaUsuario::DisparaADummy(Dummy* objetivo)
{
    if (IsDisparando()) return 1;
    if (EmpiezaDisparo(OPERACION_ARMA_DISPARO_DUMMY, PruebaDummy(objetivo)) != 0) return 1;
    dummyObjetivo = objetivo;
    LanzaADummy();
    return 0;
}

int32_t ManejadorArmaUsuario::DisparaAPosicion(float x, float y, float z, int32_t)
{
    if (IsDisparando()) return 1;
    if (EmpiezaDisparo(OPERACION_ARMA_DISPARO_POSICION, PruebaPosicion({x, y, z})) != 0) return 1;
    posicionObjetivo = Vector3D{x, y, z};
    LanzaAPosicion();
    return 0;
}

// The option word of an execution: move or turn the shooter unless it is posted.
int32_t ManejadorArmaUsuario::OpcionEjecucion() const { return apostado ? 0 : OPCION_VALIDA_ANTES; }

void ManejadorArmaUsuario::LanzaABicho()
{
    Bicho* objetivo = bichoObjetivo;
    if (objetivo == nullptr || !PruebaBicho(objetivo)) return;
    if (armaEnMano == CODIGO_ARMA_TIRACHINAS) {
        objetivo->RecibeEvento(EVENTO_PIEDRA_TIRACHINAS, dueno);
        Anota(-1, EVENTO_PIEDRA_TIRACHINAS, objetivo);
        return;
    }
    if (armaEnMano == CODIGO_ARMA_METRALLETA) {
        PreparaRafaga(objetivo->GetPosicion());
        return;
    }
    const int32_t columna = ColumnaAccion(armaEnMano);
    if (columna < 0 || !ConsumeMunicion()) return;
    const bool ventana = IsEnVentana();
    const int32_t accion = ACCIONES_DISPARO[OBJETIVO_BICHO][ventana][columna];
    Anota(accion, 0, objetivo);
    if (ventana)
        EjecutaAccionB(accion, dueno, objetivo, ClaseAccion(), OpcionEjecucion(), 1.0f);
    else
        EjecutaAccionA(accion, dueno, objetivo, ClaseAccion(), OpcionEjecucion(), 1.0f);
}

void ManejadorArmaUsuario::LanzaADummy()
{
    Dummy* objetivo = dummyObjetivo;
    PuntoObjeto punto;
    if (!PruebaDummy(objetivo) || !PuntoDeDummy(objetivo, punto)) return;
    if (armaEnMano == CODIGO_ARMA_TIRACHINAS) {
        if (objetivo->dueno != nullptr) {
            objetivo->dueno->RecibeEvento(EVENTO_PIEDRA_TIRACHINAS, dueno);
            Anota(-1, EVENTO_PIEDRA_TIRACHINAS, objetivo->dueno);
        }
        return;
    }
    const int32_t columna = ColumnaAccion(armaEnMano);
    if (columna < 0) return;
    const bool ventana = IsEnVentana();
    const int32_t accion = ACCIONES_DISPARO[OBJETIVO_DUMMY][ventana][columna];
    // The machine gun fires once at a dummy, with nothing spent, and always turns the shooter.
    const bool metralleta = armaEnMano == CODIGO_ARMA_METRALLETA;
    if (!metralleta && !ConsumeMunicion()) return;
    const int32_t opciones = metralleta ? OPCION_VALIDA_ANTES : OpcionEjecucion();
    Anota(accion, 0, objetivo->dueno);
    if (ventana)
        EjecutaAccionD(accion, dueno, &punto, ClaseAccion(), opciones, 1.0f);
    else
        EjecutaAccionC(accion, dueno, &punto, ClaseAccion(), opciones, 1.0f);
}

void ManejadorArmaUsuario::LanzaAPosicion()
{
    const Vector3D punto = posicionObjetivo;
    if (!PruebaPosicion(punto)) return;
    if (armaEnMano == CODIGO_ARMA_METRALLETA) {
        PreparaRafaga(punto);
        return;
    }
    // The slingshot finds no ammunition item here: nothing happens.
    const int32_t columna = ColumnaAccion(armaEnMano);
    if (columna < 0 || !ConsumeMunicion()) return;
    const bool ventana = IsEnVentana();
    const int32_t accion = ACCIONES_DISPARO[OBJETIVO_POSICION][ventana][columna];
    Anota(accion, 0, nullptr);
    if (ventana)
        EjecutaAccionF(accion, dueno, &punto, EscenaVentana(), ClaseAccion(), OpcionEjecucion(), 1.0f);
    else
        EjecutaAccionE(accion, dueno, &punto, EscenaDeActor(dueno), ClaseAccion(), OpcionEjecucion(), 1.0f);
}

void ManejadorArmaUsuario::Anota(int32_t accion, int32_t evento, const Bicho* destino)
{
    if (envios.size() >= MAXIMO_ENVIOS_ARMA) envios.erase(envios.begin());
    envios.push_back({accion, evento, destino != nullptr ? destino->GetNombre() : ""});
}

bool ManejadorArmaUsuario::ConsumeMunicion()
{
    if (armaEnMano == CODIGO_ARMA_NINGUNA || dueno == nullptr) return false;
    const int32_t tipo = TipoMunicionDe(armaEnMano);
    ObjetosPortados* portados = dueno->GetObjetosPortados();
    if (tipo == 0 || portados == nullptr) return false;
    // The first item of the kind with ammunition, unless a later one is unlimited.
    Bicho* candidato = nullptr;
    CLista<EntradaObjetoPortado*>& lista = portados->GetLista();
    for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente) {
        Bicho* o = CLista<EntradaObjetoPortado*>::Valor(n)->objeto;
        if (o == nullptr || o->GetTipoCompor() != tipo) continue;
        const int32_t municion = GetMunicionObjeto(o);
        if (candidato == nullptr ? municion != 0 : municion == MUNICION_INFINITA) candidato = o;
    }
    if (candidato == nullptr) return false;
    const int32_t municion = GetMunicionObjeto(candidato);
    if (municion != MUNICION_INFINITA && !IsInvulnerable()) SetPalabraObjeto(candidato, 1, municion - 1);
    return true;
}

void ManejadorArmaUsuario::PreparaRafaga(const Vector3D& objetivo)
{
    rafagaActiva = 1;
    cuentaRafaga = 1;
    disparosRafaga = DISPAROS_RAFAGA;
    uint32_t angulo = dueno->GetAngulo();
    origenRafaga = dueno->GetPosicion();
    Dummy* dummy = dueno->GetDummy();
    Vector3D posDummy;
    PoligonoMapa* poligonoDummy = nullptr;
    if (IsEnVentana() && dummy != nullptr && dummy->GetPosicion(posDummy, poligonoDummy)) {
        angulo = AnguloBinarioDe(objetivo.x - posDummy.x, objetivo.y - posDummy.y);
        origenRafaga = posDummy;
    }
    const double radianes = RadianesDe(angulo);
    origenRafaga.x -= static_cast<float>(RETROCESO_RAFAGA * std::cos(radianes));
    origenRafaga.y -= static_cast<float>(RETROCESO_RAFAGA * std::sin(radianes));
    const float dx = objetivo.x - origenRafaga.x;
    const float dy = objetivo.y - origenRafaga.y;
    distanciaRafaga = std::sqrt(dx * dx + dy * dy);
    pasoRafaga = CalculaPasoRafaga(distanciaRafaga);
    alturaRafaga = objetivo.z;
    anguloRafaga = angulo - 4u * pasoRafaga;
}

void ManejadorArmaUsuario::LanzaDisparo()
{
    if (--cuentaRafaga > 0) return;
    const double radianes = RadianesDe(anguloRafaga);
    const Vector3D punto{origenRafaga.x + static_cast<float>(distanciaRafaga * std::cos(radianes)),
                         origenRafaga.y + static_cast<float>(distanciaRafaga * std::sin(radianes)),
                         alturaRafaga + ALTURA_DISPARO_RAFAGA};
    if (dueno != nullptr) {
        const bool ventana = IsEnVentana();
        const int32_t accion = ventana ? ACCION_RAFAGA_VENTANA : ACCION_RAFAGA;
        const int32_t clase = ClaseAccion();
        const bool puede =
            apostado || (ventana ? PuedeRealizarAccionF(accion, dueno, &punto, EscenaVentana(), clase, 0, 1.0f)
                                 : PuedeRealizarAccionE(accion, dueno, &punto, EscenaDeActor(dueno), clase, 0, 1.0f));
        if (puede && ConsumeMunicion()) {
            Anota(accion, 0, nullptr);
            if (ventana)
                EjecutaAccionF(accion, dueno, &punto, EscenaVentana(), clase, OpcionEjecucion(), 1.0f);
            else
                EjecutaAccionE(accion, dueno, &punto, EscenaDeActor(dueno), clase, OpcionEjecucion(), 1.0f);
        }
    }
    if (--disparosRafaga > 0) {
        cuentaRafaga = 1;
        anguloRafaga += pasoRafaga;
        return;
    }
    LimpiaOperacion();
}

bool ManejadorArmaUsuario::IsConMunicion() const
{
    ParametrosPersonaje* p = dueno != nullptr ? dueno->GetParametrosPersonaje() : nullptr;
    if (p == nullptr) return false;
    const int32_t* contador = ContadorMunicion(*p, armaEnMano);
    return contador != nullptr && *contador != 0;
}

void ManejadorArmaUsuario::Detiene()
{
    if (compor != nullptr) compor->DetieneMovimiento();
    LimpiaOperacion();
    fase = FASE_ARMA_TERMINADA;
}

// ---- Saving ----

int32_t ManejadorArmaUsuario::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    int32_t fallo = 0;
    auto V = [&](auto& campo) {
        if (!fallo) fallo = GrabaCargaValor(direccion, &campo, flujo);
    };
    V(operacion);
    V(fase);
    V(armaEnMano);
    V(armaPedida);
    V(posicionObjetivo.x);
    V(posicionObjetivo.y);
    V(posicionObjetivo.z);
    V(configurado);
    V(desenfundada);
    V(apostado);
    V(enfundadoPendiente);
    V(animacion);
    if (!fallo) fallo = GrabaCargaBicho(direccion, &dueno, flujo);
    if (!fallo) fallo = GrabaCargaBicho(direccion, &bichoObjetivo, flujo);
    if (!fallo) fallo = GrabaCargaPunteroDummy(direccion, &dummyObjetivo, flujo);
    for (int32_t& t : tiemposRecarga) V(t);
    V(enfriamiento);
    V(rafagaActiva);
    V(cuentaRafaga);
    V(disparosRafaga);
    V(anguloRafaga);
    V(pasoRafaga);
    V(origenRafaga.x);
    V(origenRafaga.y);
    V(origenRafaga.z);
    V(distanciaRafaga);
    V(alturaRafaga);
    if (direccion || fallo) {
        if (fallo && !direccion) Vacia();
        return fallo ? 1 : 0;
    }
    // What was read back must be a state the handler can be in.
    bool enRango = operacion >= OPERACION_ARMA_NINGUNA && operacion <= OPERACION_ARMA_DISPARO_POSICION &&
                   fase >= FASE_ARMA_QUIETA && fase <= FASE_ARMA_TERMINADA && IsCodigoValido(armaEnMano) &&
                   IsCodigoValido(armaPedida) && animacion >= -1 && animacion < NUM_ANIMACIONES && enfriamiento >= 0 &&
                   cuentaRafaga >= 0 && disparosRafaga >= 0 && disparosRafaga <= DISPAROS_RAFAGA && configurado <= 1 &&
                   desenfundada <= 1 && apostado <= 1 && enfundadoPendiente <= 1 && rafagaActiva <= 1 &&
                   std::isfinite(distanciaRafaga);
    for (int32_t t : tiemposRecarga) enRango = enRango && t >= 0;
    if (!enRango) {
        Vacia();
        return 1;
    }
    return 0;
}
