#include "Juego/Intendencia/EstadisticasMision.h"

#include <cmath>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Intendencia/GrabaCargaIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Intendencia/MisionIntendencia.h"
#include "Juego/Mapa/DescImpacto.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "data/ParGlobal.h"
#include "data/TablaTextos.h"

namespace {

// Behaviour kind of the allied civilians.
constexpr int32_t COMPOR_CIVIL = 28;
// Tied and gagged: a mark of the creature state.
constexpr uint32_t CRIATURA_AMORDAZADO = 0x8000000;
// Ticks per hour, minute and second at 25 ticks a second.
constexpr int32_t TICKS_HORA = 90000, TICKS_MINUTO = 1500, TICKS_SEGUNDO = 25;
// The most scenario marks a saved game may hold.
constexpr uint32_t MAX_ESCENARIOS = 1u << 16;

struct FilaRango {
    int32_t minimo;
    const char* texto;
};
// The ranks the campaign gives for accumulated points (R001 is not used).
constexpr FilaRango kRangos[EstadisticasMision::NUM_RANGOS] = {
    {0, "R000"},  {3, "R002"},  {6, "R003"},  {10, "R004"}, {14, "R005"}, {19, "R006"},
    {24, "R007"}, {29, "R008"}, {35, "R009"}, {41, "R010"}, {48, "R011"},
};

struct Ponderacion {
    uint32_t concepto;
    const char* nombre;
};
constexpr Ponderacion kPonderaciones[] = {
    {EstadisticasMision::TIEMPO, "PONDERACION_TIEMPO_EMPLEADO"},
    {EstadisticasMision::OBJETIVOS_SECUNDARIOS, "PONDERACION_MEDIA_OBJETIVOS_SECUNDARIOS_CONSEGUIDOS"},
    {EstadisticasMision::BAJAS, "PONDERACION_BAJAS_ENEMIGAS"},
    {EstadisticasMision::SIN_DISPARAR, "PONDERACION_BAJAS_ENEMIGAS_SIN_DISPARAR"},
    {EstadisticasMision::AMORDAZADOS, "PONDERACION_MEDIA_ENEMIGOS_AMORDAZADOS"},
    {EstadisticasMision::DANO, "PONDERACION_DANO_RECIBIDO"},
    {EstadisticasMision::VECES_VISTO, "PONDERACION_MEDIA_VECES_VISTO"},
    {EstadisticasMision::ESCENARIOS, "PONDERACION_ESCENARIOS_VISITADOS"},
};

int32_t Peso(const char* nombre)
{
    return g_ParGlobal ? g_ParGlobal->GetDatoInt(g_ParGlobal->BuscaDato(nombre), 0) : 0;
}

// The category of a side and behaviour kind; -1 for a side that is not counted.
int32_t CategoriaDe(int32_t bando, int32_t tipoCompor)
{
    switch (bando) {
    case BANDO_ALIADO:
        return tipoCompor == COMPOR_CIVIL ? EstadisticasMision::CAT_CIVIL : EstadisticasMision::CAT_ALIADO;
    case BANDO_ALEMAN: return EstadisticasMision::CAT_ALEMAN;
    case BANDO_NEUTRAL: return EstadisticasMision::CAT_NEUTRAL;
    default: return -1;
    }
}

// A key of two integers into the range; false when it is missing or short.
bool LeePar(const NodoDatos* bloque, const char* clave, int32_t rango[2])
{
    const NodoDatos* lista = bloque->GetHijo(clave);
    if (!lista || lista->GetNumHijos() < 2) return false;
    for (int32_t i = 0; i < 2; ++i) rango[i] = lista->GetHijoIndice(i) ? lista->GetHijoIndice(i)->ValorInt() : 0;
    return true;
}

// A time node in ticks; false when one of its keys is missing.
bool LeeTiempo(const NodoDatos* nodo, int32_t& ticks)
{
    if (!nodo || !nodo->GetHijo("HORAS") || !nodo->GetHijo("MINUTOS") || !nodo->GetHijo("SEGUNDOS")) return false;
    const uint32_t t = uint32_t(nodo->GetInt("HORAS", 0)) * TICKS_HORA +
                       uint32_t(nodo->GetInt("MINUTOS", 0)) * TICKS_MINUTO +
                       uint32_t(nodo->GetInt("SEGUNDOS", 0)) * TICKS_SEGUNDO;
    ticks = int32_t(t);
    return true;
}

}  // namespace

MisionIntendencia* EstadisticasMision::Mision() const { return misionPropia ? misionPropia : GetMisionIntendencia(); }

// ---- Reading ------------------------------------------------------------------------------------

void EstadisticasMision::Libera() { marcas.clear(); }

int32_t EstadisticasMision::Lee(const NodoDatos* nodo)
{
    Libera();
    configurado = 1;
    sigiloAbierto = 1;
    muertesSigilo = golpesSigilo = vecesVisto = ticks = cargas = 0;
    amordazados = -1;
    for (int32_t c = 0; c < NUM_CATEGORIAS; ++c) {
        muertes[c] = impactosRecibidos[c] = impactosDados[c] = 0;
        danoRecibido[c] = danoDado[c] = 0;
    }
    for (int32_t* r : {rangoTiempo, rangoDano, rangoBajas, rangoSigilo, rangoAmordazados, rangoVisto}) r[0] = r[1] = 0;
    errorDatos = 0;
    yaHecha = 1;
    MisionIntendencia* mision = Mision();
    const int32_t dificultad = mision ? mision->GetDificultad() : 1;
    for (int32_t i = 0; nodo && i < nodo->GetNumHijos(); ++i) {
        const NodoDatos* bloque = nodo->GetHijoIndice(i);
        char nombre[32] = {};
        if (bloque) bloque->GetCadena("DIFICULTAD", nombre, sizeof nombre, "");
        if (!bloque || !mision || mision->GetIndiceDificultad(nombre) != dificultad) continue;
        LeeBloque(bloque);
        break;
    }
    // The scenes are read before the mission logic, the world's per-scenario records after it.
    numEscenarios = GetNumEscenariosGeometriaMundoEnCurso();
    if (numEscenarios < 0) numEscenarios = 0;
    marcas.assign(size_t(numEscenarios), MARCA_NO_VISITADO);
    if (mision) {
        const int32_t cuenta = mision->GetCuentaPerfil(dificultad);
        if (cuenta >= 0) yaHecha = cuenta > 0 ? 1 : 0;
    }
    return 0;
}

int32_t EstadisticasMision::LeeBloque(const NodoDatos* bloque)
{
    bool bien = LeePar(bloque, "DANO_RECIBIDO", rangoDano);
    bien = LeePar(bloque, "BAJAS", rangoBajas) && bien;
    rangoSigilo[0] = rangoAmordazados[0] = rangoBajas[0];
    rangoSigilo[1] = rangoAmordazados[1] = rangoBajas[1];
    bien = LeePar(bloque, "VECES_VISTO", rangoVisto) && bien;
    const NodoDatos* tiempo = bloque->GetHijo("TIEMPO_EMPLEADO");
    if (!tiempo || tiempo->GetNumHijos() < 2)
        bien = false;
    else
        for (int32_t k = 0; k < 2; ++k) bien = LeeTiempo(tiempo->GetHijoIndice(k), rangoTiempo[k]) && bien;
    errorDatos = bien ? 0 : 1;
    return 0;
}

// ---- Counting -----------------------------------------------------------------------------------

void EstadisticasMision::NotificaImpacto(const Bicho* fuente, const Bicho* victima, const DescImpacto* impacto)
{
    if (!fuente || !victima || !impacto) return;
    const int32_t cf = CategoriaDe(fuente->GetBandoActual(), fuente->GetTipoCompor());
    const int32_t cv = CategoriaDe(victima->GetBandoActual(), victima->GetTipoCompor());
    if (cf == cv || cf < 0 || cv < 0) return;
    int32_t dano = 0;
    switch (impacto->clase) {
    case 0: dano = impacto->dano; break;
    case 1: dano = victima->GetVida() >> 1; break;
    case 2:
    case 3: dano = victima->GetVida(); break;
    default: break;
    }
    ++impactosDados[cf];
    danoDado[cf] = int32_t(uint32_t(danoDado[cf]) + uint32_t(dano));
    ++impactosRecibidos[cv];
    danoRecibido[cv] = int32_t(uint32_t(danoRecibido[cv]) + uint32_t(dano));
    if (cf == CAT_ALIADO && (impacto->codigo == 2 || impacto->codigo == 3) && sigiloAbierto) ++golpesSigilo;
}

void EstadisticasMision::NotificaMuerte(const Bicho* bicho)
{
    if (!bicho) return;
    const int32_t c = CategoriaDe(bicho->GetBandoDefinido(), bicho->GetTipoCompor());
    if (c < 0) return;
    ++muertes[c];
    if (c == CAT_ALEMAN && sigiloAbierto) ++muertesSigilo;
}

// The statistics are read before the world counts its scenarios: the marks take the world's count
// once it gives one, keeping the marks made.
void EstadisticasMision::SigueEscenariosMundo()
{
    const int32_t cuenta = GetNumEscenariosMundo();
    if (cuenta <= 0 || uint32_t(cuenta) > MAX_ESCENARIOS || cuenta == numEscenarios) return;
    numEscenarios = cuenta;
    marcas.resize(size_t(cuenta), MARCA_NO_VISITADO);
}

void EstadisticasMision::MarcaEscenario(int32_t escenario)
{
    SigueEscenariosMundo();
    if (escenario >= 0 && escenario < numEscenarios && size_t(escenario) < marcas.size())
        marcas[size_t(escenario)] = MARCA_VISITADO;
}

void EstadisticasMision::CuentaAmordazados()
{
    int32_t n = 0;
    if (CListaProtegida<Bicho*>* bichos = GetBichosMundoEnCurso()) {
        CIteradorListaProtegida<Bicho*> it;
        for (it.Inicia(bichos, true); !it.iterador.IsFinal(); it.iterador.Avanza()) {
            const Bicho* b = it.iterador.Actual();
            if (b && b->GetBandoActual() == BANDO_ALEMAN && b->IsEstado(PALABRA_CRIATURA, CRIATURA_AMORDAZADO)) ++n;
        }
    }
    amordazados = n;
}

void EstadisticasMision::CuentaAmordazadosSiFalta()
{
    if (amordazados == -1) CuentaAmordazados();
}

// ---- Grades -------------------------------------------------------------------------------------

uint8_t EstadisticasMision::CalculaNota(uint32_t valor, int32_t p0s, int32_t p1s)
{
    const uint32_t p0 = uint32_t(p0s), p1 = uint32_t(p1s);
    if (p0 == p1) return NOTA_SIN_RANGO;
    // The fifth of the range is the single-precision 0.2, carried in double precision, so that a
    // step is just above its exact value (80 of (0, 100) is a 3, not a 4).
    const double quinto = double(0.2f);
    double q = 0.0;
    if (p0 < p1) {
        if (valor < p0) return 1;
        q = double(valor - p0) / (double(p1 - p0) * quinto);
    } else {
        q = double(int32_t(p0 - valor)) / (double(p0 - p1) * quinto);
    }
    if (std::fabs(q - 5.0) < 0.01 || q >= 5.0) return 5;
    if (!(q >= 1.0)) return 1;
    return uint8_t(int32_t(q));
}

bool EstadisticasMision::IsConcepto(uint32_t bit) const
{
    MisionIntendencia* mision = Mision();
    if (!mision) return false;
    const EntradaPuntuacionMision e = mision->GetEntradaPuntuacion();
    return e.enLista && (uint32_t(e.conceptos) & bit) != 0;
}

uint8_t EstadisticasMision::NotaDeRango(uint32_t bit, uint32_t valor, const int32_t rango[2])
{
    return IsConcepto(bit) ? CalculaNota(valor, rango[0], rango[1]) : 0;
}

uint8_t EstadisticasMision::GetNotaTiempoEmpleado() { return NotaDeRango(TIEMPO, ticks, rangoTiempo); }

uint8_t EstadisticasMision::GetNotaObjetivosSecundarios()
{
    const InfoJugador* info = intendencia ? intendencia->GetInfo() : nullptr;
    if (!IsConcepto(OBJETIVOS_SECUNDARIOS) || !info) return 0;
    const int32_t total = info->GetNumObjetivosSec();
    if (total < 1) return 0;
    const int32_t nota = info->GetNumObjetivosSecConseguidos() * 5 / total;
    return uint8_t(nota < 1 ? 1 : nota > 255 ? 255 : nota);
}

uint8_t EstadisticasMision::GetNotaBajasEnemigas()
{
    if (!IsConcepto(BAJAS)) return 0;
    CuentaAmordazadosSiFalta();
    return CalculaNota(muertes[CAT_ALEMAN] + uint32_t(amordazados), rangoBajas[0], rangoBajas[1]);
}

uint8_t EstadisticasMision::GetNotaBajasSinDisparar()
{
    if (!IsConcepto(SIN_DISPARAR)) return 0;
    CuentaAmordazadosSiFalta();
    return CalculaNota(golpesSigilo + uint32_t(amordazados), rangoSigilo[0], rangoSigilo[1]);
}

uint8_t EstadisticasMision::GetNotaAmordazados()
{
    if (!IsConcepto(AMORDAZADOS)) return 0;
    CuentaAmordazadosSiFalta();
    return CalculaNota(uint32_t(amordazados), rangoAmordazados[0], rangoAmordazados[1]);
}

uint8_t EstadisticasMision::GetNotaDanoRecibido()
{
    return NotaDeRango(DANO, uint32_t(danoRecibido[CAT_ALIADO]), rangoDano);
}

uint8_t EstadisticasMision::GetNotaVecesVisto() { return NotaDeRango(VECES_VISTO, vecesVisto, rangoVisto); }

// One scenario counts as a divisor of one (a visited single scenario earns 5); the marks are never
// read past their number.
uint8_t EstadisticasMision::GetNotaEscenariosVisitados()
{
    SigueEscenariosMundo();
    if (!IsConcepto(ESCENARIOS) || numEscenarios < 1) return 0;
    int32_t vistos = 0;
    for (uint8_t m : marcas)
        if (m == MARCA_VISITADO) ++vistos;
    const int32_t divisor = numEscenarios == 1 ? 1 : numEscenarios - 1;
    const int32_t nota = vistos * 5 / divisor;
    return uint8_t(nota < 1 ? 1 : nota > 5 ? 5 : nota);
}

// Summed in 32 bits: the products and their sum are not cut to a byte.
int32_t EstadisticasMision::GetPuntuacionTotal()
{
    if (errorDatos) return NOTA_SIN_RANGO;
    const uint8_t notas[] = {GetNotaTiempoEmpleado(),   GetNotaObjetivosSecundarios(), GetNotaBajasEnemigas(),
                             GetNotaBajasSinDisparar(), GetNotaAmordazados(),          GetNotaDanoRecibido(),
                             GetNotaVecesVisto(),       GetNotaEscenariosVisitados()};
    const InfoJugador* info = intendencia ? intendencia->GetInfo() : nullptr;
    const bool haySecundarios = info && info->GetNumObjetivosSec() >= 1;
    uint32_t suma = 0, divisor = 0;
    for (size_t i = 0; i < sizeof notas; ++i) {
        const uint32_t peso = uint32_t(Peso(kPonderaciones[i].nombre));
        suma += uint32_t(notas[i]) * peso;
        const uint32_t bit = kPonderaciones[i].concepto;
        if (IsConcepto(bit) && (bit != OBJETIVOS_SECUNDARIOS || haySecundarios)) divisor += peso;
    }
    return int32_t(divisor == 0 ? suma : suma / divisor);
}

void EstadisticasMision::GetTiempo(int32_t& horas, int32_t& minutos, int32_t& segundos) const
{
    horas = int32_t(ticks / uint32_t(TICKS_HORA));
    const uint32_t resto = ticks / uint32_t(TICKS_SEGUNDO) % 3600u;
    minutos = int32_t(resto / 60u);
    segundos = int32_t(resto % 60u);
}

bool EstadisticasMision::IsPuntuable()
{
    MisionIntendencia* mision = Mision();
    if (!mision) return false;
    const EntradaPuntuacionMision e = mision->GetEntradaPuntuacion();
    if (!e.enLista || yaHecha) return false;
    if (e.tipo == 1) return true;
    const GestorChichinabos* piezas = intendencia ? intendencia->GetPiezas() : nullptr;
    const char* nombre = mision->GetFicheroMision();
    return nombre && std::strcmp(nombre, "QZ") == 0 && piezas && piezas->IsCompleta();
}

// ---- Ranks --------------------------------------------------------------------------------------

int32_t EstadisticasMision::GetRangoDePuntos(int32_t puntos)
{
    int32_t rango = 0;
    for (int32_t r = 0; r < NUM_RANGOS; ++r)
        if (kRangos[r].minimo <= puntos) rango = r;
    return rango;
}

const char* EstadisticasMision::GetTextoRango(int32_t rango)
{
    const char* id = rango >= 1 && rango < NUM_RANGOS ? kRangos[rango].texto : kRangos[0].texto;
    return g_TablaTextos ? g_TablaTextos->GetTextoNombre(id) : id;
}

int32_t EstadisticasMision::GetRangoCampana()
{
    MisionIntendencia* mision = Mision();
    return GetRangoDePuntos(mision ? mision->GetPuntosPerfil() : 0);
}

// ---- Saved form ---------------------------------------------------------------------------------

int32_t EstadisticasMision::GrabaCarga(int32_t d, FlujoGrabaCarga* f)
{
    auto par = [&](int32_t r[2]) { return GrabaCargaValor(d, &r[0], f) || GrabaCargaValor(d, &r[1], f); };
    if (GrabaCargaValor(d, &configurado, f) || GrabaCargaValor(d, &sigiloAbierto, f) ||
        GrabaCargaValor(d, &muertesSigilo, f) || GrabaCargaValor(d, &golpesSigilo, f) ||
        GrabaCargaValor(d, &vecesVisto, f) || GrabaCargaValor(d, &ticks, f) || GrabaCargaValor(d, &cargas, f) ||
        GrabaCargaValor(d, &amordazados, f))
        return 1;
    for (int32_t c = 0; c < NUM_CATEGORIAS; ++c)
        if (GrabaCargaValor(d, &muertes[c], f) || GrabaCargaValor(d, &impactosRecibidos[c], f) ||
            GrabaCargaValor(d, &impactosDados[c], f) || GrabaCargaValor(d, &danoRecibido[c], f) ||
            GrabaCargaValor(d, &danoDado[c], f))
            return 1;
    if (par(rangoTiempo) || par(rangoDano) || par(rangoBajas) || par(rangoSigilo) || par(rangoAmordazados) ||
        par(rangoVisto) || GrabaCargaValor(d, &yaHecha, f) || GrabaCargaValor(d, &errorDatos, f))
        return 1;
    uint32_t cuenta = uint32_t(marcas.size());
    if (GrabaCargaCuenta(d, cuenta, 1, MAX_ESCENARIOS, f)) return 1;
    if (!d) {
        if (amordazados < -1) return 1;
        configurado = configurado != 0;
        sigiloAbierto = sigiloAbierto != 0;
        yaHecha = yaHecha != 0;
        errorDatos = errorDatos != 0;
        marcas.assign(cuenta, MARCA_NO_VISITADO);
        numEscenarios = int32_t(cuenta);
    }
    if (cuenta && GrabaCargaBytes(f, d, marcas.data(), cuenta)) return 1;
    if (!d)
        for (uint8_t& m : marcas)
            if (m != MARCA_VISITADO) m = MARCA_NO_VISITADO;
    return 0;
}
