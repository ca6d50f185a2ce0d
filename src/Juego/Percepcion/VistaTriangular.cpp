#include "Juego/Percepcion/VistaTriangular.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Percepcion/MundoVista.h"
#include "base/AngulosBinarios.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

bool (*s_consultaInvisibles)() = nullptr;

// A listed character is drawn 1.5 times as far.
constexpr float FACTOR_AMPLIA_VISTOS_DISTANCIA = 1.5f;

float Radianes(uint32_t angulo) { return float(int32_t(angulo)) * std::numbers::pi_v<float> / 2147483648.0f; }
Punto2D Dir(uint32_t angulo)
{
    const float r = Radianes(angulo);
    return {std::cos(r), std::sin(r)};
}
Punto2D Normal(uint32_t angulo)
{
    const float r = Radianes(angulo);
    return {-std::sin(r), std::cos(r)};
}
Punto2D Mas(const Punto2D& a, const Punto2D& b) { return {a.x + b.x, a.y + b.y}; }
Punto2D Por(const Punto2D& a, float f) { return {a.x * f, a.y * f}; }
float Punto(const Punto2D& a, const Punto2D& b) { return a.x * b.x + a.y * b.y; }
Punto2D Plano(const Vector3D& v) { return {v.x, v.y}; }

// One step of a head angle toward a target, at most `velocidad`.
uint32_t GiraHacia(uint32_t actual, uint32_t objetivo, uint32_t velocidad)
{
    const uint32_t d = objetivo - actual;
    const int32_t conSigno = int32_t(d);
    const uint32_t m = conSigno == INT32_MIN ? uint32_t(INT32_MAX) : uint32_t(conSigno < 0 ? -conSigno : conSigno);
    if (m <= velocidad) return objetivo;
    return d < 0x80000000u ? actual + velocidad : actual - velocidad;
}

// The grid of the characters present this tick in the polygon's scene.
const RejillaColision* RejillaPresencia(const PoligonoMapa* poligono)
{
    return poligono != nullptr && poligono->geometria != nullptr ? poligono->geometria->rejillaColision2.get()
                                                                 : nullptr;
}

bool MismaEscena(const PoligonoMapa* a, const PoligonoMapa* b)
{
    return a != nullptr && b != nullptr && a->geometria == b->geometria;
}

}  // namespace

void PonConsultaInvisibles(bool (*consulta)()) { s_consultaInvisibles = consulta; }
bool IsInvisiblesActivo() { return s_consultaInvisibles != nullptr && s_consultaInvisibles(); }

uint8_t GetParidadNombre(const char* nombre)
{
    int64_t suma = 0;
    for (int32_t i = 0; nombre != nullptr && nombre[i] != '\0'; ++i) suma += int64_t(i) * int64_t(int8_t(nombre[i]));
    return suma % 2 == 0 ? 1 : 0;
}

bool CortaRectas(const Punto2D& a1, const Punto2D& a2, const Punto2D& b1, const Punto2D& b2, Punto2D& salida)
{
    const float det = (b2.y - b1.y) * (a2.x - a1.x) - (b2.x - b1.x) * (a2.y - a1.y);
    if (det == 0.0f) return false;
    const float t = ((a1.y - b1.y) * (b2.x - b1.x) + (b1.x - a1.x) * (b2.y - b1.y)) / det;
    salida = {a1.x + t * (a2.x - a1.x), a1.y + t * (a2.y - a1.y)};
    return true;
}

VistaTriangular::VistaTriangular() { ReiniciaPropios(); }

void VistaTriangular::ReiniciaPropios()
{
    amplitud = giroCabeza = inclinacionCabeza = velGiroCabeza = 0;
    normalBordeMas = normalBordeMenos = normalCercanaMas = normalCercanaMenos = {};
    puntoCercanoMas = puntoCercanoMenos = {};
    amplitudCercana = 0;
    radioCercanoCuad = 0.0f;
    factorAlcance = 1.0f;
    modo = MODO_VISTA_CONO;
    paridad = 0;
    rangoCuad = 0.0f;
    bandas = BandasVision{};
    ignoraPostura = nocturna = recortaVentana = false;
    verticeOjo = verticeA = verticeB = {};
    std::fill(std::begin(cajaVista), std::end(cajaVista), 0.0f);
    alturaVertices = 0.0f;
}

// ---- Configuration ----

int32_t VistaTriangular::Lee(const NodoDatos* nodo, Bicho* nuevoDueno)
{
    Libera();
    ReiniciaPropios();
    if (Vincula(nuevoDueno) != 0) return 1;
    if (nodo != nullptr) {
        amplitud = GradosAAngulo(double(nodo->GetFloat("AMPLITUD", AMPLITUD_VISTA_GRADOS)));
        velGiroCabeza = GradosAAngulo(double(nodo->GetFloat("VELGIROCABEZA", VEL_GIRO_CABEZA_GRADOS)));
        recortaVentana = nodo->GetInt("RECORTAR_VISTA_DUMMY_VENTANA", 0) == 1;
    } else {
        amplitud = GradosAAngulo(double(AMPLITUD_VISTA_GRADOS));
    }
    nocturna = false;
    tipo = 1;
    rangoCuad = RANGO_VISTA_CUAD;
    amplitudCercana = GradosAAngulo(double(AMPLITUD_CERCANA_GRADOS));
    radioCercanoCuad = RADIO_CERCANO_CUAD;
    paridad = GetParidadNombre(nuevoDueno->GetNombre());
    SetModo(MODO_VISTA_CONO);
    return 0;
}

// ---- Settings and readings ----

bool VistaTriangular::SetRango(float rango)
{
    rangoCuad = rango * rango;
    CalculaAlcances();
    return nocturna;
}

void VistaTriangular::SetModo(int32_t valor)
{
    if (valor >= MODO_VISTA_CONO && valor <= MODO_VISTA_CIEGA) modo = valor;
}

float VistaTriangular::GetRango() const { return std::sqrt(rangoCuad) * factorAlcance; }
float VistaTriangular::GetAlcanceLargo() const { return std::sqrt(bandas.largoCuad) * factorAlcance; }
float VistaTriangular::GetRadioCercano() const { return std::sqrt(radioCercanoCuad) * factorAlcance; }
float VistaTriangular::GetAlcanceMedio() const { return std::sqrt(bandas.medioCuad) * factorAlcance; }
float VistaTriangular::GetAlcanceCorto() const
{
    return ignoraPostura ? GetAlcanceLargo() : std::sqrt(bandas.cortoCuad) * factorAlcance;
}

void VistaTriangular::CalculaAlcances() { bandas = CalculaBandasVision(rangoCuad, inclinacionCabeza, nocturna); }

// ---- Head ----

void VistaTriangular::MiraHacia(const Vector3D& punto)
{
    if (dueno != nullptr) {
        const Vector3D& p = dueno->GetPosicion();
        const uint32_t t = uint32_t(AnguloDeVector(punto.x - p.x, punto.y - p.y)) - uint32_t(dueno->GetAngulo());
        giroCabeza = GiraHacia(giroCabeza, t, velGiroCabeza);
    }
    inclinacionCabeza = 0;
}

void VistaTriangular::GiraCabeza(uint32_t giro, uint32_t inclinacion)
{
    giroCabeza = GiraHacia(giroCabeza, giro, velGiroCabeza);
    inclinacionCabeza = GiraHacia(inclinacionCabeza, inclinacion, velGiroCabeza);
}

// ---- The view area ----

void VistaTriangular::RecalculaArea()
{
    if (!IsActiva()) return;
    PosOjos ojo;
    GetPosOjos(ojo);
    if (ojo.poligono != nullptr) CalculaArea(ojo);
}

void VistaTriangular::CalculaArea(const PosOjos& ojo)
{
    const uint32_t giro = ojo.angulo + giroCabeza;
    const uint32_t mitad = amplitud / 2, mitadCercana = amplitudCercana / 2;
    const Punto2D o = Plano(ojo.posicion);
    normalBordeMas = Normal(giro + mitad);
    normalBordeMenos = Normal(giro - mitad);
    if (modo == MODO_VISTA_CONO_CERCANO) {
        const float r = std::sqrt(radioCercanoCuad);
        normalCercanaMas = Normal(giro + mitadCercana);
        puntoCercanoMas = Mas(o, Por(Dir(giro + mitadCercana), r));
        normalCercanaMenos = Normal(giro - mitadCercana);
        puntoCercanoMenos = Mas(o, Por(Dir(giro - mitadCercana), r));
    }
    float alcance = std::sqrt(std::max(bandas.largoCuad, bandas.cortoCuad));
    if (ampliaVistos) alcance *= FACTOR_AMPLIA_VISTOS_DISTANCIA;
    const Punto2D lejos = Mas(o, Por(Dir(giro), alcance));
    const Punto2D lejos2 = Mas(lejos, Normal(giro));
    switch (modo) {
    case MODO_VISTA_CONO:
        alturaVertices = ojo.posicion.z;
        verticeOjo = o;
        CortaRectas(o, Mas(o, Dir(giro - mitad)), lejos, lejos2, verticeB);
        CortaRectas(lejos, lejos2, o, Mas(o, Dir(giro + mitad)), verticeA);
        break;
    case MODO_VISTA_CONO_CERCANO: {
        alturaVertices = ojo.posicion.z;
        const Punto2D mas2 = Mas(puntoCercanoMas, Dir(giro + mitad));
        const Punto2D menos2 = Mas(puntoCercanoMenos, Dir(giro - mitad));
        CortaRectas(puntoCercanoMas, mas2, puntoCercanoMenos, menos2, verticeOjo);
        CortaRectas(puntoCercanoMas, mas2, lejos, lejos2, verticeB);
        CortaRectas(lejos, lejos2, puntoCercanoMenos, menos2, verticeA);
        break;
    }
    case MODO_VISTA_TODO:
        cajaVista[0] = o.x - alcance;
        cajaVista[1] = o.y + alcance;
        cajaVista[2] = o.x + alcance;
        cajaVista[3] = o.y - alcance;
        break;
    default: break;
    }
}

bool VistaTriangular::IsEnArea(const Vector3D& punto, const PosOjos& ojo) const
{
    const Punto2D p = Plano(punto);
    const Punto2D d{p.x - ojo.posicion.x, p.y - ojo.posicion.y};
    switch (modo) {
    case MODO_VISTA_CONO: return Punto(d, normalBordeMas) <= 0.0f && Punto(d, normalBordeMenos) >= 0.0f;
    case MODO_VISTA_CONO_CERCANO: {
        const Punto2D dMas{p.x - puntoCercanoMas.x, p.y - puntoCercanoMas.y};
        const Punto2D dMenos{p.x - puntoCercanoMenos.x, p.y - puntoCercanoMenos.y};
        return Punto(dMas, normalBordeMas) <= 0.0f && Punto(dMenos, normalBordeMenos) >= 0.0f &&
               Punto(d, normalCercanaMas) <= 0.0f && Punto(d, normalCercanaMenos) >= 0.0f;
    }
    case MODO_VISTA_TODO: return true;
    default: return false;
    }
}

void VistaTriangular::GetCeldas(const RejillaColision& rejilla, CoordCelda& desde, CoordCelda& hasta) const
{
    float minX, minY, maxX, maxY;
    if (modo == MODO_VISTA_CONO || modo == MODO_VISTA_CONO_CERCANO) {
        minX = std::min({verticeOjo.x, verticeA.x, verticeB.x});
        maxX = std::max({verticeOjo.x, verticeA.x, verticeB.x});
        minY = std::min({verticeOjo.y, verticeA.y, verticeB.y});
        maxY = std::max({verticeOjo.y, verticeA.y, verticeB.y});
    } else {
        minX = cajaVista[0], maxY = cajaVista[1], maxX = cajaVista[2], minY = cajaVista[3];
    }
    desde = rejilla.GetCeldaAcotada(minX, minY);
    hasta = rejilla.GetCeldaAcotada(maxX, maxY);
}

// ---- The tick and the scan ----

void VistaTriangular::CalculaFactorVentana(const PosOjos& ojo)
{
    const Bicho* ventana = dueno != nullptr ? dueno->GetVentanaEnUso() : nullptr;
    if (ventana == nullptr || !recortaVentana) {
        factorAlcance = 1.0f;
        return;
    }
    if (ventana->GetTipoCompor() != TIPO_COMPOR_VENTANA || ventana->GetDatosTipo() == nullptr) return;
    const auto* datos = static_cast<const DatosVentana*>(ventana->GetDatosTipo());
    factorAlcance = GetFactorVentanaMundo(GetIndiceEscenarioPoligono(ojo.poligono), datos->piso);
}

void VistaTriangular::MantieneListas()
{
    const bool marcaVisto = dueno != nullptr && dueno->GetBandoDefinido() == BANDO_ALEMAN;
    for (ListaVistos* lista : {&bichosVistos, &dummiesVistos}) {
        int32_t i = 0;
        while (i < lista->GetCuenta()) {
            EntradaVisto& e = (*lista)[i];
            Dummy* dummy = e.dummy.Get();
            Bicho* bicho = lista == &bichosVistos ? e.bicho.Get() : (dummy != nullptr ? dummy->dueno : nullptr);
            const bool vivo = lista == &bichosVistos ? e.bicho.Get() != nullptr : dummy != nullptr;
            if (!vivo || e.vida == 0) {
                lista->Quita(i);
                continue;
            }
            --e.vida;
            if (lista == &bichosVistos) {
                e.posicion = bicho->GetPosicion();
                e.poligono = bicho->GetPoligono();
            } else {
                e.posicion = dummy->posicion;
                e.poligono = dummy->sector;
            }
            if (bicho != nullptr) {
                bicho->MarcaTickActual();
                if (marcaVisto) bicho->PonEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO);
            }
            ++i;
        }
    }
}

void VistaTriangular::Actualiza()
{
    const bool vacias = bichosVistos.GetCuenta() == 0 && dummiesVistos.GetCuenta() == 0;
    if (!vacias || HayCandidatosVistaMundo(dueno, mascaraObjetivos)) {
        TomaSelloVistaMundo();
        PosOjos ojo;
        GetPosOjos(ojo);
        CalculaFactorVentana(ojo);
        MantieneListas();
    }
    paridad ^= 1;
    if (paridad == 1) Explora();
}

void VistaTriangular::Explora()
{
    if (desactivacionPendiente) {
        VaciaListas();
        desactivacionPendiente = 0;
        flagsVista &= ~VISTA_ACTIVA;
        return;
    }
    if (!IsActiva() || dueno == nullptr) return;
    PosOjos ojo;
    GetPosOjos(ojo);
    Vector3D testigo;
    PoligonoMapa* poligonoTestigo = nullptr;
    if (dueno->GetBandoActual() == BANDO_ALEMAN && GetTestigoMundo(testigo, poligonoTestigo) &&
        IsPuntoVisto(testigo, poligonoTestigo, ojo, nullptr, false))
        AvisaTestigoMundo(dueno);
    if (!HayCandidatosVistaMundo(dueno, mascaraObjetivos)) return;
    CalculaFactorVentana(ojo);
    if (ojo.poligono == nullptr) return;
    nocturna = IsEscenarioNocturnoMundo(GetIndiceEscenarioPoligono(ojo.poligono));
    CalculaAlcances();
    CalculaArea(ojo);
    if (IsInvisiblesActivo() && dueno->GetBandoDefinido() == BANDO_ALEMAN) return;
    ExploraBichos(ojo);
    ExploraDummies(ojo);
}

void VistaTriangular::AnotaVisto(Bicho* bicho, Dummy* dummy, bool cerca, const Vector3D& posicion,
                                 PoligonoMapa* poligono)
{
    ListaVistos& lista = dummy != nullptr ? dummiesVistos : bichosVistos;
    Bicho* marcado = dummy != nullptr ? dummy->dueno : bicho;
    if (marcado->MarcadoEnTickActual()) {
        for (int32_t i = 0; i < lista.GetCuenta(); ++i) {
            EntradaVisto& e = lista[i];
            if (dummy != nullptr ? e.dummy.Get() == dummy : e.bicho.Get() == bicho) {
                e.vida = VIDA_ENTRADA_VISTA;
                break;
            }
        }
        return;
    }
    EntradaVisto* e = lista.Anade();
    if (e == nullptr) return;
    if (dummy != nullptr)
        e->dummy.Enlaza(dummy);
    else
        e->bicho.Enlaza(bicho);
    e->cerca = cerca ? 1 : 0;
    e->posicion = posicion;
    e->poligono = poligono;
    e->vida = VIDA_ENTRADA_VISTA;
    if (dueno->GetBandoDefinido() == BANDO_ALEMAN) marcado->PonEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO);
}

void VistaTriangular::ExploraBichos(const PosOjos& ojo)
{
    const RejillaColision* rejilla = RejillaPresencia(ojo.poligono);
    if (rejilla == nullptr || !rejilla->HayCeldas()) return;
    CoordCelda desde, hasta;
    GetCeldas(*rejilla, desde, hasta);
    // Empty cells are passed over by the grid's occupancy bytes, and characters beyond every range
    // before their category and floor are read: the same characters are tested, in the same order.
    const float alcanceCuad = GetAlcanceMaximoCuad();
    for (int32_t columna = desde.columna; columna <= hasta.columna; ++columna) {
        for (int32_t fila = rejilla->SiguienteFilaConBichos(columna, desde.fila, hasta.fila); fila <= hasta.fila;
             fila = rejilla->SiguienteFilaConBichos(columna, fila + 1, hasta.fila)) {
            const CeldaColision* celda = rejilla->GetCeldaEn(columna, fila);
            if (celda == nullptr) continue;
            for (const NodoCeldaColision<CuerpoBicho>* n = celda->bichos.siguiente; n != &celda->bichos;
                 n = n->siguiente) {
                auto* candidato = static_cast<Bicho*>(n->elemento);
                if (candidato == nullptr || candidato == dueno || IsMasLejos(candidato, ojo, alcanceCuad) ||
                    !MismaEscena(candidato->GetPoligono(), ojo.poligono) || !IsCategoriaBuscada(candidato))
                    continue;
                bool cerca = false;
                if (IsBichoVisto(candidato, ojo, &cerca))
                    AnotaVisto(candidato, nullptr, cerca, candidato->GetPosicion(), candidato->GetPoligono());
            }
        }
    }
}

void VistaTriangular::ExploraDummies(const PosOjos& ojo)
{
    CListaProtegida<Dummy*>* dummies = GetDummiesMundo();
    if (dummies == nullptr || dummies->lista.GetCuenta() == 0) return;
    CIteradorListaProtegida<Dummy*> it;
    for (it.Inicia(dummies, true); !it.iterador.IsFinal(); it.iterador.Avanza()) {
        Dummy* d = it.iterador.Actual();
        if (d == nullptr || !IsDummyCandidato(d, ojo)) continue;
        bool cerca = false;
        if (IsPuntoVisto(d->posicion, d->sector, ojo, &cerca, true))
            AnotaVisto(nullptr, d, cerca, d->posicion, d->sector);
    }
    it.Termina();
}

// ---- Direct questions ----

bool VistaTriangular::VeBicho(Bicho* bicho)
{
    PosOjos ojo;
    GetPosOjos(ojo);
    return ReglasVision::VeBicho(bicho, ojo);
}

bool VistaTriangular::VeDummy(Dummy* dummy)
{
    PosOjos ojo;
    GetPosOjos(ojo);
    return ReglasVision::VeDummy(dummy, ojo);
}

bool VistaTriangular::VePuntoEnArea(const PosMundo& punto)
{
    PosOjos ojo;
    GetPosOjos(ojo);
    return ReglasVision::VePuntoEnArea(punto, ojo);
}

bool VistaTriangular::VePunto(const PosMundo& punto)
{
    PosOjos ojo;
    GetPosOjos(ojo);
    return ReglasVision::VePunto(punto, ojo);
}

// ---- Save ----

int32_t VistaTriangular::Serializa(int32_t d, FlujoGrabaCarga* f)
{
    if (!d) ReiniciaPropios();
    auto punto = [&](Punto2D& p) { return GrabaCargaValor(d, &p.x, f) || GrabaCargaValor(d, &p.y, f); };
    const bool falla =
        SerializaBase(d, f) != 0 ||
        (vinculada &&
         (GrabaCargaValor(d, &amplitud, f) || GrabaCargaValor(d, &giroCabeza, f) ||
          GrabaCargaValor(d, &inclinacionCabeza, f) || GrabaCargaValor(d, &velGiroCabeza, f) || punto(normalBordeMas) ||
          punto(normalBordeMenos) || punto(normalCercanaMas) || punto(normalCercanaMenos) || punto(puntoCercanoMas) ||
          punto(puntoCercanoMenos) || GrabaCargaValor(d, &amplitudCercana, f) ||
          GrabaCargaValor(d, &radioCercanoCuad, f) || GrabaCargaValor(d, &factorAlcance, f) ||
          GrabaCargaValor(d, &modo, f) || GrabaCargaValor(d, &paridad, f) || GrabaCargaValor(d, &rangoCuad, f) ||
          GrabaCargaValor(d, &bandas.largoCuad, f) || GrabaCargaValor(d, &bandas.cortoCuad, f) ||
          GrabaCargaValor(d, &bandas.medioCuad, f) || GrabaCargaValor(d, &ignoraPostura, f) ||
          GrabaCargaValor(d, &nocturna, f) || GrabaCargaValor(d, &recortaVentana, f) || punto(verticeOjo) ||
          punto(verticeA) || punto(verticeB) || GrabaCargaValor(d, &cajaVista[0], f) ||
          GrabaCargaValor(d, &cajaVista[1], f) || GrabaCargaValor(d, &cajaVista[2], f) ||
          GrabaCargaValor(d, &cajaVista[3], f) || GrabaCargaValor(d, &alturaVertices, f)));
    if (!falla) return 0;
    if (!d) {
        coloresPorBicho.clear();
        vinculada = 0;
    }
    return 1;
}
