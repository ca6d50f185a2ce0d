// The squad's geometry and the sharing of targets: columns behind the sergeant, the half circle
// round a point, the follow step that refreshes one row of the columns per call, points made
// standable against walls, the catch-up speed of a soldier walking to its place, and the passes
// that give the known targets to the soldiers of least cost.
//
// Angles are binary (2^32 a turn); a heading a points along (cos a, sin a), and a sideways
// offset l is l units along (-sin a, cos a).
#include <cmath>
#include <limits>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ColocacionBicho.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/IA/Patrullas/ComporPatrullero.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"

namespace {

constexpr float PI_SIMPLE = 3.1415927f;
constexpr float DISTANCIA_FILAS = 45.0f;
constexpr float DISTANCIA_COLUMNAS = 32.0f;
// The half circle's radius: 60 plus a draw of 0 to 12.
constexpr float RADIO_ARCO = 60.0f;
constexpr int32_t VARIACION_ARCO = 13;
// The collision volume a point is made standable with.
constexpr int32_t VOLUMEN_AJUSTE = 7;
// The catch-up speed's distance allowance and its least numerator.
constexpr float HOLGURA_FILA = 50.0f;
constexpr float MINIMO_FILA = 2.0f;
// The cost terms of giving a target to a soldier.
constexpr float BONO_MISMO_OBJETIVO = -10000000.0f;
constexpr float BONO_MISMO_CONOCIDO = -19000000.0f;
constexpr float BONO_ORDEN_ACABADA = -4000000.0f;
constexpr float BONO_VIGILADO = -2000000.0f;
constexpr float COSTE_ESCENARIO = 3000000.0f;
constexpr float COSTE_MAXIMO = 100000000.0f;
constexpr int32_t VALORES_PERSECUCION = 9;

float Distancia2(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// The direction from `desde` to `hacia` with length 1; the heading's direction when the two
// points coincide, so that no division by zero reaches the world.
Vector3D Direccion(const Vector3D& desde, const Vector3D& hacia, uint32_t rumbo)
{
    Vector3D d{hacia.x - desde.x, hacia.y - desde.y, hacia.z - desde.z};
    const float largo = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (!(largo > 0.0f) || !std::isfinite(largo)) {
        float s, c;
        GetSenCos(rumbo, s, c);
        return {c, s, 0.0f};
    }
    return {d.x / largo, d.y / largo, d.z / largo};
}

int32_t EscenarioDe(const PoligonoMapa* p) { return GetEscenarioDePoligono(p); }

// The sideways offset of column c: 16 x (columns - 1) - 32 x c, column 0 on the sergeant's left.
float LadoColumna(int32_t c, int32_t columnas)
{
    return DISTANCIA_COLUMNAS * 0.5f * float(columnas - 1) - DISTANCIA_COLUMNAS * float(c);
}

}  // namespace

void GetSenCos(uint32_t angulo, float& seno, float& coseno)
{
    const double theta = double(angulo) * 3.1415927 / 2147483648.0;
    seno = float(std::sin(theta));
    coseno = float(std::cos(theta));
}

void GetSenCosRad(float radianes, float& seno, float& coseno)
{
    seno = float(std::sin(double(radianes)));
    coseno = float(std::cos(double(radianes)));
}

void SumaVec3(Vector3D& destino, const Vector3D& vector, const Vector3D& posicion)
{
    destino = {vector.x + posicion.x, vector.y + posicion.y, vector.z + posicion.z};
}

void RotaVec3(Vector3D& destino, const Vector3D& vector, float coseno, float seno)
{
    destino = {coseno * vector.x - seno * vector.y, coseno * vector.y + seno * vector.x, vector.z};
}

// ---- Formation --------------------------------------------------------------------------------

void EntePatrulla::PosRelativa(PosMundo& salida, const PosMundo& referencia, uint32_t angulo, float lado, float atras)
{
    float s, c;
    GetSenCos(angulo, s, c);
    salida = {referencia.x + (-atras * c - lado * s), referencia.y + (-atras * s + lado * c), referencia.z,
              referencia.poligono};
}

float EntePatrulla::GetAnchoRuta() const { return float(columnas) * DISTANCIA_COLUMNAS * 0.5f + 1.0f; }

int32_t EntePatrulla::GetNumFilas() const
{
    if (columnas <= 0 || numMiembros <= 0) return 0;
    return int32_t((uint32_t(numMiembros) + uint32_t(columnas) - 2u) / uint32_t(columnas));
}

float EntePatrulla::GetVelocidadFila(float distancia) const
{
    return std::fmax(distancia - HOLGURA_FILA, MINIMO_FILA) / float(GetNumFilas() + 1);
}

bool EntePatrulla::IsSoloEnFila(const Bicho* bicho) const
{
    if (columnas <= 1 || bicho == nullptr) return false;
    const int32_t ultimo = numMiembros - 1;
    return ultimo >= 0 && miembros[size_t(ultimo)] == bicho && ultimo % columnas == 1;
}

void EntePatrulla::FormaColumnas(const OrdenSoldado& orden)
{
    // The sergeant goes to the order's place facing the columns; the soldiers keep the heading.
    OrdenSoldado copia(orden);
    copia.SetAngulo(orden.GetAngulo() + 0x80000000u);
    EnviaOrdenPatrullero(0, copia);
    copia.SetAngulo(copia.GetAngulo() + 0x80000000u);
    Bicho* sargento = GetSargento();
    if (sargento == nullptr || columnas <= 0) return;
    const PosMundo base = GetPosSargento();
    const uint32_t rumbo = sargento->GetAngulo();
    const int32_t soldados = numMiembros - 1;
    for (int32_t c = columnas - 1; c >= 0; --c) {
        const float lado = LadoColumna(c, columnas);
        const int32_t enColumna = soldados / columnas + (c < soldados % columnas ? 1 : 0);
        for (int32_t r = enColumna - 1; r >= 0; --r) {
            const int32_t m = r * columnas + c + 1;
            PosMundo hueco;
            PosRelativa(hueco, base, rumbo, lado, DISTANCIA_FILAS * float(r + 1));
            if (Bicho* b = GetSoldado(m))
                AjustaPunto(hueco, {b->GetPosicion().x, b->GetPosicion().y, b->GetPosicion().z, b->GetPoligono()});
            copia.SetPosicion(hueco);
            EnviaOrden(m, copia);
        }
    }
}

void EntePatrulla::Rodea(const OrdenSoldado& orden)
{
    const int32_t n = numMiembros;
    if (n <= 1) return;
    const float paso = PI_SIMPLE / float(n);
    const PosMundo& centro = orden.GetPosicion();
    const Vector3D c{centro.x, centro.y, centro.z};
    for (int32_t i = n - 1; i >= 1; --i) {
        const PosMundo s = GetPosSargento();
        const float radio = RADIO_ARCO + float(generador.Siguiente() % VARIACION_ARCO);
        // A sergeant standing on the point gives no direction: his heading does.
        const Vector3D d = Direccion(c, {s.x, s.y, s.z}, GetAnguloSargento());
        const Vector3D v{d.x * radio, d.y * radio, d.z * radio};
        float seno, coseno;
        GetSenCosRad(PI_SIMPLE / 2.0f - float(i) * paso, seno, coseno);
        Vector3D girado, punto;
        RotaVec3(girado, v, coseno, seno);
        SumaVec3(punto, girado, c);
        PosMundo hueco{punto.x, punto.y, punto.z, centro.poligono};
        AjustaPunto(hueco, centro);
        OrdenSoldado copia(orden);
        copia.SetPosicion(hueco);
        EnviaOrden(i, copia);
    }
}

void EntePatrulla::PuntoEnArco(Vector3D& salida, const Vector3D& centro, int32_t indice, int32_t cuenta,
                               bool haciaSargento)
{
    const PosMundo s = GetPosSargento();
    const Vector3D sargento{s.x, s.y, s.z};
    const Vector3D d = haciaSargento ? Direccion(centro, sargento, GetAnguloSargento())
                                     : Direccion(sargento, centro, GetAnguloSargento() + 0x80000000u);
    const float radio = RADIO_ARCO + float(generador.Siguiente() % VARIACION_ARCO);
    const float a = cuenta != 0 ? PI_SIMPLE / 2.0f - float(indice) * PI_SIMPLE / float(cuenta) : PI_SIMPLE / 2.0f;
    const float ca = std::cos(a), sa = std::sin(a);
    salida = {centro.x + radio * (d.x * ca - d.y * sa), centro.y + radio * (d.x * sa + d.y * ca),
              centro.z + radio * d.z};
}

void EntePatrulla::AjustaPunto(PosMundo& objetivo, const PosMundo& origen)
{
    const Vector3D desde{origen.x, origen.y, origen.z};
    const Vector3D hasta{objetivo.x, objetivo.y, objetivo.z};
    GeometriaEscenario* geometria = origen.poligono != nullptr ? origen.poligono->geometria : nullptr;
    if (geometria == nullptr) {
        objetivo = origen;
        return;
    }
    PoligonoMapa* suelo = nullptr;
    Vector3D llegada = desde;
    const bool pasa = geometria->MueveHastaConVolumen(desde, hasta, origen.poligono, VOLUMEN_AJUSTE, &suelo, &llegada,
                                                      nullptr, nullptr);
    // A move that gets through reaches the target itself; one that stops gives where it stopped.
    if (pasa) llegada = hasta;
    objetivo = {llegada.x, llegada.y, llegada.z, suelo};
    if (!pasa) {
        const float d2 = (llegada.x - desde.x) * (llegada.x - desde.x) + (llegada.y - desde.y) * (llegada.y - desde.y) +
                         (llegada.z - desde.z) * (llegada.z - desde.z);
        if (d2 > 1.0f) {
            // One unit back toward the origin, and the floor found again from there.
            const float d = std::sqrt(d2);
            const Vector3D atras{llegada.x + (desde.x - llegada.x) / d, llegada.y + (desde.y - llegada.y) / d,
                                 llegada.z + (desde.z - llegada.z) / d};
            objetivo = {atras.x, atras.y, atras.z, geometria->GetPoligonoDestino(desde, atras, origen.poligono)};
        } else {
            objetivo = origen;
        }
    }
    if (objetivo.poligono == nullptr || !IsPoligonoValidoParaBicho(objetivo.poligono, GetSargento(), 0, 0))
        objetivo = origen;
}

void EntePatrulla::SigueFilas()
{
    const int32_t filas = GetNumFilas();
    const uint32_t contador = uint32_t(cicloFilas);
    const int32_t r = int32_t(contador % uint32_t(filas + 1));
    cicloFilas = int32_t(contador + 1u);
    if (r == 0) return;
    // The run flag and posture of the sergeant's order; walking without one.
    const ComporPatrullero* sargento = GetComporPatrullero(0);
    const uint8_t corre = sargento != nullptr ? sargento->GetOrden().GetCorre() : 0;
    const int32_t opcion = sargento != nullptr ? sargento->GetOrden().GetOpcion() : OrdenSoldado::SIN_OPCION;
    for (int32_t c = columnas - 1; c >= 0; --c) {
        const int32_t k = (r - 1) * columnas + c + 1;
        if (k >= numMiembros) continue;
        PosMundo destino;
        if (r == 1) {
            // Beside the sergeant on the side its column stands on when the squad forms up, so
            // that a squad that starts walking from its columns does not cross over.
            const PosMundo s = GetPosSargento();
            PosRelativa(destino, s, GetAnguloSargento(), LadoColumna(c, columnas), 0.0f);
            AjustaPunto(destino, s);
        } else if (Bicho* delante = GetSoldado((r - 2) * columnas + c + 1)) {
            destino = {delante->GetPosicion().x, delante->GetPosicion().y, delante->GetPosicion().z,
                       delante->GetPoligono()};
        } else {
            continue;
        }
        const OrdenSoldado orden(ORDEN_IR_A_PUNTO, destino, 0.0f, corre, opcion);
        if (ComporPatrullero* p = GetComporPatrullero(k)) {
            const OrdenSoldado& actual = p->GetOrden();
            // A soldier walking through a passage keeps on until it is through.
            if (actual.GetTipo() == ORDEN_PASAR && actual.GetObjeto() != nullptr && !(p->GetFlags() & ORDEN_TERMINADA))
                continue;
            p->ProcesaOrden(orden);
        } else {
            EnviaOrdenNoPatrullero(k, orden);
        }
    }
}

// ---- Known targets ----------------------------------------------------------------------------

std::vector<ReferenciaObjetivo>& EntePatrulla::GetObjetivosConocidos() { return cola.GetObjetivosModificables(); }

void EntePatrulla::OrdenaObjetivosCon(bool (*masCerca)(const EntePatrulla&, const ReferenciaObjetivo&,
                                                       const ReferenciaObjetivo&))
{
    std::vector<ReferenciaObjetivo>& v = GetObjetivosConocidos();
    for (size_t i = 0; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j)
            if (masCerca(*this, v[j], v[i])) {
                ReferenciaObjetivo t;
                t.Asigna(v[i]);
                v[i].Asigna(v[j]);
                v[j].Asigna(t);
            }
}

void EntePatrulla::OrdenaObjetivos()
{
    // The sort context: the sergeant's place and scenario.
    const PosMundo s = GetPosSargento();
    contextoOrden = {{s.x, s.y, s.z}, s.poligono};
    escenarioOrden = s.poligono != nullptr ? EscenarioDe(s.poligono) : -1;
    OrdenaObjetivosCon([](const EntePatrulla& p, const ReferenciaObjetivo& posterior, const ReferenciaObjetivo& antes) {
        const int32_t ep = EscenarioDe(posterior.GetPosPunto().poligono);
        const int32_t ea = EscenarioDe(antes.GetPosPunto().poligono);
        if (ep != p.escenarioOrden) return false;
        if (ea != p.escenarioOrden) return true;
        return Distancia2(posterior.GetPosPunto().posicion, p.contextoOrden.posicion) <
               Distancia2(antes.GetPosPunto().posicion, p.contextoOrden.posicion);
    });
}

float EntePatrulla::CosteSoldado(const ComporPatrullero* soldado, const ReferenciaObjetivo& objetivo) const
{
    const Bicho* yo = soldado != nullptr ? soldado->GetDueno() : nullptr;
    if (yo == nullptr) return std::numeric_limits<float>::max();
    float b = 0.0f;
    if (soldado->IsObjetivoValido() && soldado->GetBichoObjetivo() == objetivo.GetBicho())
        b = soldado->GetOrden().GetTipo() == ORDEN_ATACAR_CONOCIDO ? BONO_MISMO_CONOCIDO : BONO_MISMO_OBJETIVO;
    if (soldado->GetFlags() & (ORDEN_TERMINADA | ORDEN_FALLIDA)) b += BONO_ORDEN_ACABADA;
    if (soldado->IsObjetivoActual(objetivo)) b += BONO_VIGILADO;
    const PosicionObjetivo& punto = objetivo.GetPosPunto();
    const int32_t escenario = yo->GetEscenario();
    const bool mismo = punto.poligono != nullptr
                           ? EscenarioDe(punto.poligono) == escenario
                           : objetivo.GetBicho() != nullptr && objetivo.GetBicho()->GetEscenario() == escenario;
    if (!mismo) return b + COSTE_ESCENARIO;
    return Distancia2(yo->GetPosicion(), punto.posicion) + b - COSTE_ESCENARIO;
}

ComporPatrullero* EntePatrulla::EligeSoldado(const ReferenciaObjetivo& objetivo, bool soloLibres) const
{
    ComporPatrullero* mejor = nullptr;
    float coste = COSTE_MAXIMO;
    for (int32_t i = numMiembros - 1; i >= 0; --i) {
        ComporPatrullero* p = GetComporPatrullero(i);
        if (p == nullptr || (soloLibres && (p->GetFlags() & PATRULLERO_ORDEN_OBJETIVO))) continue;
        const float c = CosteSoldado(p, objetivo);
        if (c < coste) {
            coste = c;
            mejor = p;
        }
    }
    return mejor;
}

ComporPatrullero* EntePatrulla::GetEnlaceTarea(const ReferenciaObjetivo& objetivo) const
{
    return EligeSoldado(objetivo, false);
}

int32_t EntePatrulla::CuentaLibres() const
{
    int32_t n = 0;
    for (int32_t i = 0; i < numMiembros; ++i)
        if (const ComporPatrullero* p = GetComporPatrullero(i);
            p != nullptr && !(p->GetFlags() & PATRULLERO_ORDEN_OBJETIVO))
            ++n;
    return n;
}

void EntePatrulla::AsignaObjetivos(uint32_t tipo, int32_t repeticiones)
{
    const std::vector<ReferenciaObjetivo>& objetivos = GetObjetivosConocidos();
    if (objetivos.empty()) return;
    size_t cursor = 0;
    for (int32_t k = 0; k < repeticiones; ++k) {
        const ReferenciaObjetivo& objetivo = objetivos[cursor];
        cursor = (cursor + 1) % objetivos.size();
        ComporPatrullero* p = EligeSoldado(objetivo, true);
        if (p == nullptr) continue;
        OrdenSoldado orden(tipo, objetivo);
        if (tipo == ORDEN_PERSECUCION) orden.SetValor(generador.Siguiente() % VALORES_PERSECUCION);
        p->ProcesaOrden(orden);
    }
}

void EntePatrulla::AsignaObjetivosPersecucion() { AsignaObjetivos(ORDEN_PERSECUCION, CuentaLibres()); }

void EntePatrulla::AsignaObjetivosAtaqueTodos() { AsignaObjetivos(ORDEN_ATACAR, CuentaLibres()); }

void EntePatrulla::AsignaObjetivosBusqueda() { AsignaObjetivos(ORDEN_BUSQUEDA, CuentaLibres()); }

void EntePatrulla::AsignaObjetivosAtaque()
{
    const int32_t objetivos = int32_t(GetObjetivosConocidos().size());
    const int32_t soldados = CuentaPatrulleros();
    AsignaObjetivos(ORDEN_ATACAR, objetivos < soldados ? objetivos : soldados);
}

void EntePatrulla::AsignaObjetivosVigilancia()
{
    AsignaObjetivos(ORDEN_ATACAR_CONOCIDO, int32_t(GetObjetivosConocidos().size()));
}

void EntePatrulla::RenuevaObjetivosPropios()
{
    for (int32_t i = 0; i < numMiembros; ++i) {
        ComporPatrullero* p = GetComporPatrullero(i);
        if (p == nullptr || (p->GetFlags() & (PATRULLERO_ORDEN_OBJETIVO | ORDEN_TERMINADA | ORDEN_FALLIDA)) ||
            !p->IsObjetivoValido())
            continue;
        ReferenciaObjetivo refinado;
        RefinaObjetivo(refinado, p->GetReferenciaObjetivo());
        p->ProcesaOrden(OrdenSoldado(ORDEN_ATACAR, refinado));
    }
}

void EntePatrulla::RefinaObjetivo(ReferenciaObjetivo& salida, const ReferenciaObjetivo& objetivo)
{
    salida.Asigna(objetivo);
    if (const Bicho* bicho = objetivo.GetBicho())
        for (const ReferenciaObjetivo& r : GetObjetivosConocidos())
            if (r.GetBicho() == bicho) salida.Asigna(r);
    // A target standing on a transfer is looked for where the transfer leads. Transfers carry no
    // object of their own: what the reference holds keeps its link and takes that place.
    const PoligonoMapa* suelo = salida.GetPosicion().poligono;
    DestinoTransferMundo destino;
    if (suelo == nullptr || !(suelo->flags & POLIGONO_AUTOTRANSFER_PEATONES) ||
        !GetDestinoTransferMundo(suelo, destino))
        return;
    const PosicionObjetivo lugar{destino.posicion, destino.poligono};
    const int32_t etiqueta = salida.GetEtiqueta();
    if (Dummy* punto = salida.GetDummy())
        salida.SetBichoYPunto(punto, lugar);
    else if (Bicho* bicho = salida.GetBicho())
        salida.SetBichoEnPosicion(bicho, lugar);
    salida.SetEtiqueta(etiqueta);
}

void EntePatrulla::GetNoPatrulleroCercano(ReferenciaObjetivo& salida) const
{
    salida.Limpia();
    const Bicho* sargento = GetSoldado(0);
    if (sargento == nullptr) return;
    Bicho* mejor = nullptr;
    float distancia = std::numeric_limits<float>::max();
    for (int32_t i = numMiembros - 1; i >= 0; --i) {
        Bicho* b = GetMiembroNoPatrullero(i);
        if (b == nullptr) continue;
        const float d = std::sqrt(Distancia2(b->GetPosicion(), sargento->GetPosicion()));
        if (d < distancia) {
            distancia = d;
            mejor = b;
        }
    }
    if (mejor != nullptr) salida.SetBicho(mejor);
}
