// The patrol's stimulus queue: the records, the queue and its housekeeping. The classification
// rules are in ColaEstimulosPatrullaReglas.cpp, the save block in ColaEstimulosPatrullaGraba.cpp.
#include "Juego/IA/Patrullas/ColaEstimulosPatrulla.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Percepcion/Vista.h"

// ---- EstimuloPatrulla --------------------------------------------------------------------------

Bicho* EstimuloPatrulla::GetFuente() const { return fuente.Get(); }
Dummy* EstimuloPatrulla::GetFuente2() const { return fuente2.Get(); }
void EstimuloPatrulla::SetFuente(Bicho* bicho) { fuente.Enlaza(bicho); }
void EstimuloPatrulla::SetFuente2(Dummy* dummy) { fuente2.Enlaza(dummy); }

bool EstimuloPatrulla::IsIgual(const EstimuloPatrulla& otro) const
{
    return tipo == otro.tipo && fuente.GetObjetivo() == otro.fuente.GetObjetivo() &&
           fuente2.GetObjetivo() == otro.fuente2.GetObjetivo() && posicion == otro.posicion;
}

// ---- ColaEstimulosPatrulla ---------------------------------------------------------------------

void ColaEstimulosPatrulla::Vacia()
{
    cola.clear();
    objetivos.clear();
    memoria.clear();
    bichosIgnorados.clear();
    cuerposAvisados.clear();
}

int32_t ColaEstimulosPatrulla::Inicializa()
{
    if (configurado) {
        memoria.clear();
        recuerdo.Reinicia();
        objetoRecordado.Enlaza(nullptr);
        Vacia();
        configurado = 0;
    }
    patrulla = nullptr;
    umbral = 0;
    std::fill(std::begin(ignorados), std::end(ignorados), uint8_t{0});
    Vacia();
    configurado = 1;
    CierraTick();
    return 0;
}

void ColaEstimulosPatrulla::Libera()
{
    Vacia();
    recuerdo.Reinicia();
    recuerdo.Libera();
    objetoRecordado.Enlaza(nullptr);
    configurado = 0;
}

void ColaEstimulosPatrulla::CierraTick()
{
    cola.clear();
    EstimuloPatrulla fin;
    fin.tipo = ESTIMULO_PATRULLA_FIN;
    fin.vida = VIDA_ESTIMULO_PATRULLA;
    fin.valido = 1;
    Anade(fin);
    objetivos.clear();
}

EstimuloPatrulla ColaEstimulosPatrulla::Extrae()
{
    if (cola.empty()) return EstimuloPatrulla{};
    EstimuloPatrulla primero = cola.front();
    cola.pop_front();
    return primero;
}

bool ColaEstimulosPatrulla::Anade(const EstimuloPatrulla& estimulo)
{
    if (bloqueoCola != 0) return false;
    cola.push_back(estimulo);
    return true;
}

const EstimuloPatrulla* ColaEstimulosPatrulla::Busca(const EstimuloPatrulla& estimulo) const
{
    for (const EstimuloPatrulla& e : cola)
        if (e.IsIgual(estimulo)) return &e;
    return nullptr;
}

void ColaEstimulosPatrulla::AnadeSiNuevo(const EstimuloPatrulla& estimulo)
{
    if (!estimulo.valido || Busca(estimulo) != nullptr) return;
    Anade(estimulo);
}

void ColaEstimulosPatrulla::SetIgnorado(int32_t tipo, bool ignorado)
{
    if (tipo < 0 || tipo >= NUM_IGNORADOS_PATRULLA) return;
    ignorados[tipo] = ignorado ? 1 : 0;
}

bool ColaEstimulosPatrulla::IsIgnorado(int32_t tipo) const
{
    return tipo >= 0 && tipo < NUM_IGNORADOS_PATRULLA && ignorados[tipo] != 0;
}

void ColaEstimulosPatrulla::SetUmbral(uint32_t n) { umbral = n > 28 ? UMBRAL_PATRULLA_MAXIMO : n; }

bool ColaEstimulosPatrulla::IsBloqueado(int32_t tipo) const
{
    return PrioridadEstimuloPatrulla(tipo) < static_cast<int32_t>(umbral) || IsIgnorado(tipo);
}

void ColaEstimulosPatrulla::Ignora(const EstimuloPatrulla& estimulo)
{
    if (bloqueoMemoria != 0) return;
    memoria.push_back(estimulo);
    memoria.back().valido = 1;
}

void ColaEstimulosPatrulla::IgnoraBicho(Bicho* bicho)
{
    if (bicho == nullptr) return;
    bichosIgnorados.emplace_back(bicho);
}

bool ColaEstimulosPatrulla::IsBichoIgnorado(const Bicho* bicho) const
{
    if (bicho == nullptr) return false;
    for (const Enlace<Bicho>& e : bichosIgnorados)
        if (e.Get() == bicho) return true;
    return false;
}

bool ColaEstimulosPatrulla::IsCuerpoAvisado(const Bicho* bicho) const
{
    if (bicho == nullptr) return false;
    for (const Enlace<Bicho>& e : cuerposAvisados)
        if (e.Get() == bicho) return true;
    return false;
}

bool ColaEstimulosPatrulla::TieneObjetivo(const ReferenciaObjetivo& referencia) const
{
    for (const ReferenciaObjetivo& r : objetivos)
        if (r.IsIgual(referencia)) return true;
    return false;
}

void ColaEstimulosPatrulla::Actualiza()
{
    // 1. The object memory's pending object becomes a stimulus of kind 41; the object's first
    //    value is its heading in degrees.
    if (recuerdo.IsCambiado()) {
        EstadoRecordado estado;
        PosicionObjetivo pos;
        recuerdo.Consume(estado, pos);
        EstimuloPatrulla e;
        e.tipo = 41;
        e.valido = 1;
        e.SetFuente(objetoRecordado.Get());
        e.posicion = {pos.posicion.x, pos.posicion.y, pos.posicion.z, pos.poligono};
        e.valor = GradosAAngulo(static_cast<double>(estado.valor1));
        Anade(e);
    }
    // 2. What the patrol has already dealt with leaves the queue; then the memory ages.
    ++bloqueoCola;
    for (auto it = cola.begin(); it != cola.end();) {
        bool tratado = false;
        for (const EstimuloPatrulla& m : memoria)
            if (m.IsIgual(*it)) {
                tratado = true;
                break;
            }
        it = tratado ? cola.erase(it) : std::next(it);
    }
    --bloqueoCola;
    for (auto it = memoria.begin(); it != memoria.end();) {
        const int32_t vida = it->vida--;
        it = vida == 1 ? memoria.erase(it) : std::next(it);
    }
    // 3. Most urgent first; a record moves ahead of an earlier one only when its priority is
    //    strictly higher, so equal kinds keep their order.
    OrdenaCola();
    // 4. This tick's targets.
    ActualizaObjetivos();
}

void ColaEstimulosPatrulla::OrdenaCola()
{
    // Each record in turn is moved back past the records before it whose priority is strictly
    // lower; nodes move, records are not copied.
    for (auto it = cola.begin(); it != cola.end();) {
        auto siguiente = std::next(it);
        const int32_t prioridad = PrioridadEstimuloPatrulla(it->tipo);
        auto destino = it;
        while (destino != cola.begin() && PrioridadEstimuloPatrulla(std::prev(destino)->tipo) < prioridad) --destino;
        if (destino != it) cola.splice(destino, cola, it);
        it = siguiente;
    }
}

void ColaEstimulosPatrulla::ActualizaObjetivos()
{
    ++bloqueoCola;
    for (const EstimuloPatrulla& e : cola) {
        const PosicionObjetivo pos{{e.posicion.x, e.posicion.y, e.posicion.z}, e.posicion.poligono};
        ReferenciaObjetivo referencia;
        Bicho* personaje = nullptr;
        const int32_t k = e.tipo;
        if ((k >= 6 && k <= 9) || k == 14 || k == 46 || k == 47 || k == 17) {
            personaje = e.GetFuente();
            // A character that carries flag 5 is not a target to pursue; kind 17 (a held
            // character) always is.
            if (personaje == nullptr || (k != 17 && TieneFlag(personaje, 5))) continue;
            referencia.SetBichoEnPosicion(personaje, pos);
        } else if ((k >= 10 && k <= 13) || k == 48 || k == 49) {
            Dummy* punto = e.GetFuente2();
            if (punto == nullptr || ((GetCategoriasDummy(punto) >> 5) & 1) != 0) continue;
            referencia.SetBichoYPunto(punto, pos);
            personaje = punto->dueno;
        } else {
            continue;
        }
        if (referencia.IsVacia() || TieneObjetivo(referencia)) continue;
        if (personaje != nullptr && personaje->GetBandoActual() == BANDO_ALIADO &&
            !((IsRetenido(personaje) || TieneFlag(personaje, 11)) && !IsOcultoPorOpcion(personaje)))
            continue;
        if (bloqueoObjetivos == 0) objetivos.push_back(referencia);
    }
    --bloqueoCola;
}
