#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"

#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "data/GrabaCarga.h"

namespace {

constexpr uint16_t LISTAS_MENOS_EJEC = LISTAS_TODAS & ~LISTA_EJEC;
constexpr uint32_t ESTADO_MUERTO = 0x1, ESTADO_DESTRUIDO = 0x20;

void QuitaDeListas(Bicho* b, uint16_t bits) { QuitaBichoListasMundo(b, bits); }

void AnadeAListas(Bicho* b, uint16_t bits) { AnadeBichoListasMundoEnCurso(b, bits); }

// The item kind searched by the weapon searches; 0 for none.
int32_t TipoParaBuscaArma(int32_t tipoArma, bool porMunicion)
{
    if (tipoArma == 2) return porMunicion ? OBJ_RIFLE_FRANCO : 0;
    if (tipoArma == 6) return 0;
    return GetTipoObjetoDeArma(tipoArma);
}

template <typename T>
T* Valor(NodoAnillo* n)
{
    return CLista<T*>::Valor(n);
}

}  // namespace

void ColocaBichoEnEscena(Bicho* bicho, int32_t escena, const Vector3D& posicion, PoligonoMapa* poligono)
{
    if (bicho == nullptr) return;
    bicho->SetEscenario(escena);
    bicho->PonPosicion(posicion);
    bicho->SetPoligono(poligono);
}

// ---- ObjetosPortados ------------------------------------------------------------------------

int32_t ObjetosPortados::Inicializa(Bicho* nuevo)
{
    portador = nuevo;
    configurado = 1;
    return 0;
}

void ObjetosPortados::Libera()
{
    if (configurado) {
        Vacia();
        return;
    }
    entradas.Vacia();
}

void ObjetosPortados::Vacia() { entradas.VaciaLiberando(); }

int32_t ObjetosPortados::AnadeALista(EntradaObjetoPortado* entrada)
{
    if (entradas.GetIteradores() > 0 || !entradas.Anade(entrada)) {
        delete entrada;
        return 1;
    }
    return 0;
}

int32_t ObjetosPortados::Anade(Bicho* objeto)
{
    if (objeto == nullptr) return 0;
    EntradaObjetoPortado* e = new (std::nothrow) EntradaObjetoPortado{objeto, objeto->GetBitsListas(), 0};
    QuitaDeListas(objeto, LISTAS_TODAS);
    objeto->PonPortador(portador);
    objeto->SetVisible(0);
    if (e != nullptr) AnadeALista(e);
    return 0;
}

NodoAnillo* ObjetosPortados::NodoDe(const Bicho* objeto, bool inclusoApartado)
{
    for (NodoAnillo* n = entradas.GetPrimero(); n != entradas.GetCabeza(); n = n->siguiente) {
        const EntradaObjetoPortado* e = Valor<EntradaObjetoPortado>(n);
        if (e->objeto == objeto && (inclusoApartado || !(e->marca & MARCA_APARTADO))) return n;
    }
    return nullptr;
}

int32_t ObjetosPortados::Quita(Bicho* objeto, const Vector3D& posicion, PoligonoMapa* poligono, int32_t escena)
{
    NodoAnillo* n = NodoDe(objeto, false);
    if (n == nullptr) return 0;
    EntradaObjetoPortado* e = Valor<EntradaObjetoPortado>(n);
    entradas.QuitaNodo(n);
    objeto->PonPortador(nullptr);
    ColocaBichoEnEscena(objeto, escena, posicion, poligono);
    objeto->SetVisible(1);
    AnadeAListas(objeto, e->listas);
    delete e;
    return 0;
}

int32_t ObjetosPortados::QuitaSinRestaurar(Bicho* objeto)
{
    NodoAnillo* n = NodoDe(objeto, false);
    if (n == nullptr) return 0;
    EntradaObjetoPortado* e = Valor<EntradaObjetoPortado>(n);
    entradas.QuitaNodo(n);
    objeto->PonPortador(nullptr);
    delete e;
    return 0;
}

int32_t ObjetosPortados::QuitaYRestaura(Bicho* objeto)
{
    NodoAnillo* n = NodoDe(objeto, false);
    if (n == nullptr) return 0;
    EntradaObjetoPortado* e = Valor<EntradaObjetoPortado>(n);
    entradas.QuitaNodo(n);
    objeto->PonPortador(nullptr);
    objeto->SetVisible(1);
    AnadeAListas(objeto, e->listas);
    delete e;
    return 0;
}

int32_t ObjetosPortados::PasaA(ObjetosPortados* destino, Bicho* objeto)
{
    NodoAnillo* n = NodoDe(objeto, false);
    if (n == nullptr || destino == nullptr) return 1;
    EntradaObjetoPortado* e = Valor<EntradaObjetoPortado>(n);
    entradas.QuitaNodo(n);
    objeto->PonPortador(nullptr);
    destino->AnadeEntrada(e);
    return 0;
}

int32_t ObjetosPortados::AnadeEntrada(EntradaObjetoPortado* entrada)
{
    if (entrada == nullptr) return 1;
    entrada->marca = 0;
    if (entrada->objeto != nullptr) entrada->objeto->PonPortador(portador);
    AnadeALista(entrada);
    return 0;
}

EntradaObjetoPortado* ObjetosPortados::BuscaEntrada(const Bicho* objeto)
{
    NodoAnillo* n = NodoDe(objeto, false);
    return n != nullptr ? Valor<EntradaObjetoPortado>(n) : nullptr;
}

void ObjetosPortados::MarcaEntrada(const Bicho* objeto, bool marcada)
{
    NodoAnillo* n = NodoDe(objeto, true);
    if (n == nullptr) return;
    EntradaObjetoPortado* e = Valor<EntradaObjetoPortado>(n);
    e->marca = marcada ? (e->marca | MARCA_APARTADO) : (e->marca & ~MARCA_APARTADO);
}

bool ObjetosPortados::IsEntradaMarcada(const Bicho* objeto)
{
    NodoAnillo* n = NodoDe(objeto, true);
    return n != nullptr && (Valor<EntradaObjetoPortado>(n)->marca & MARCA_APARTADO) != 0;
}

void ObjetosPortados::SigueAPortador()
{
    if (portador == nullptr) return;
    for (NodoAnillo* n = entradas.GetPrimero(); n != entradas.GetCabeza(); n = n->siguiente) {
        Bicho* o = Valor<EntradaObjetoPortado>(n)->objeto;
        if (o != nullptr && o->GetSigueAPortador()) {
            ColocaBichoEnEscena(o, portador->GetEscenario(), portador->GetPosicion(), portador->GetPoligono());
        }
    }
}

template <typename F>
Bicho* ObjetosPortados::Busca(const Bicho* excluido, F&& acepta)
{
    for (NodoAnillo* n = entradas.GetPrimero(); n != entradas.GetCabeza(); n = n->siguiente) {
        const EntradaObjetoPortado* e = Valor<EntradaObjetoPortado>(n);
        if ((e->marca & MARCA_APARTADO) || e->objeto == nullptr) continue;
        if (excluido != nullptr && e->objeto == excluido) continue;
        if (acepta(e->objeto)) return e->objeto;
    }
    return nullptr;
}

Bicho* ObjetosPortados::BuscaPorTipo(int32_t tipo, const Bicho* excluido)
{
    return Busca(excluido, [&](const Bicho* o) { return o->GetTipoCompor() == tipo; });
}

int32_t ObjetosPortados::CuentaTipo(int32_t tipo)
{
    int32_t cuenta = 0;
    Busca(nullptr, [&](const Bicho* o) {
        if (o->GetTipoCompor() == tipo) ++cuenta;
        return false;
    });
    return cuenta;
}

Bicho* ObjetosPortados::BuscaTraje(int32_t tipoTraje, const Bicho* excluido)
{
    return Busca(excluido, [&](const Bicho* o) {
        return o->GetTipoCompor() == OBJ_TRAJE && GetPalabraObjeto(o, 0) == tipoTraje;
    });
}

Bicho* ObjetosPortados::BuscaUniformeDeRango(int32_t rango, const Bicho* excluido)
{
    return Busca(excluido, [&](const Bicho* o) { return IsTrajeTipo4(o) && GetPalabraObjeto(o, 1) == rango; });
}

Bicho* ObjetosPortados::BuscaCargador(int32_t tipoCargador, const Bicho* excluido)
{
    return Busca(excluido, [&](const Bicho* o) {
        return o->GetTipoCompor() == OBJ_CARGADOR && GetPalabraObjeto(o, 2) == tipoCargador;
    });
}

Bicho* ObjetosPortados::BuscaTrapo(int32_t rango, const Bicho* excluido)
{
    return Busca(excluido,
                 [&](const Bicho* o) { return o->GetTipoCompor() == OBJ_TRAPO && GetPalabraObjeto(o, 1) == rango; });
}

Bicho* ObjetosPortados::BuscaArmaDeTipo(int32_t tipoArma, const Bicho* excluido, uint8_t soloLimitada)
{
    const int32_t tipo = TipoParaBuscaArma(tipoArma, false);
    if (tipo == 0) return nullptr;
    return Busca(excluido, [&](const Bicho* o) {
        const int32_t municion = GetPalabraObjeto(o, 1);
        return o->GetTipoCompor() == tipo && municion != 0 && (!soloLimitada || municion != MUNICION_INFINITA);
    });
}

Bicho* ObjetosPortados::BuscaArmaMunicionLimitada(int32_t tipoArma, const Bicho* excluido)
{
    const int32_t tipo = TipoParaBuscaArma(tipoArma, true);
    if (tipo == 0) return nullptr;
    return Busca(excluido, [&](const Bicho* o) {
        return o->GetTipoCompor() == tipo && GetPalabraObjeto(o, 1) != MUNICION_INFINITA;
    });
}

Bicho* ObjetosPortados::BuscaArmaMunicionInfinita(int32_t tipoArma, const Bicho* excluido)
{
    const int32_t tipo = TipoParaBuscaArma(tipoArma, true);
    if (tipo == 0) return nullptr;
    return Busca(excluido, [&](const Bicho* o) {
        return o->GetTipoCompor() == tipo && GetPalabraObjeto(o, 1) == MUNICION_INFINITA;
    });
}

int32_t ObjetosPortados::Cuenta()
{
    int32_t cuenta = 0;
    Busca(nullptr, [&](const Bicho*) {
        ++cuenta;
        return false;
    });
    return cuenta;
}

int32_t ObjetosPortados::CuentaUtiles()
{
    int32_t cuenta = 0;
    Busca(nullptr, [&](const Bicho* o) {
        if (!o->IsEstado(PALABRA_ENTIDAD, ESTADO_MUERTO | ESTADO_DESTRUIDO)) ++cuenta;
        return false;
    });
    return cuenta;
}

Bicho* ObjetosPortados::GetObjetoEn(int32_t indice)
{
    if (indice < 0) return nullptr;
    int32_t i = 0;
    for (NodoAnillo* n = entradas.GetPrimero(); n != entradas.GetCabeza(); n = n->siguiente, ++i)
        if (i == indice) return Valor<EntradaObjetoPortado>(n)->objeto;
    return nullptr;
}

Bicho* ObjetosPortados::GetPrimero()
{
    return Busca(nullptr, [](const Bicho*) { return true; });
}

int32_t ObjetosPortados::PesoTotal()
{
    int64_t total = 0;
    for (NodoAnillo* n = entradas.GetPrimero(); n != entradas.GetCabeza(); n = n->siguiente) {
        const Bicho* o = Valor<EntradaObjetoPortado>(n)->objeto;
        if (o != nullptr) total += o->GetPesoEnGramos();
    }
    return static_cast<int32_t>(total);
}

bool ObjetosPortados::PesoPorDebajoDe(int32_t limite)
{
    int64_t total = 0;
    for (NodoAnillo* n = entradas.GetPrimero(); n != entradas.GetCabeza(); n = n->siguiente) {
        const Bicho* o = Valor<EntradaObjetoPortado>(n)->objeto;
        if (o != nullptr) total += o->GetPesoEnGramos();
        if (total >= limite) return false;
    }
    return total < limite;
}

int32_t ObjetosPortados::Graba(int32_t d, FlujoGrabaCarga* f)
{
    if (!d) portador = nullptr;
    if (GrabaCargaValor(d, &configurado, f)) return 1;
    if (!configurado) return 0;
    int32_t cuenta = entradas.GetCuenta();
    if (GrabaCargaBicho(d, &portador, f) || GrabaCargaValor(d, &cuenta, f)) return 1;
    if (d) {
        for (NodoAnillo* n = entradas.GetPrimero(); n != entradas.GetCabeza(); n = n->siguiente) {
            EntradaObjetoPortado* e = Valor<EntradaObjetoPortado>(n);
            if (GrabaCargaBicho(d, &e->objeto, f) || GrabaCargaValor(d, &e->listas, f)) return 1;
        }
        return 0;
    }
    if (cuenta < 0) return 1;
    for (int32_t i = 0; i < cuenta; ++i) {
        EntradaObjetoPortado leida;
        if (GrabaCargaBicho(d, &leida.objeto, f) || GrabaCargaValor(d, &leida.listas, f)) return 1;
        EntradaObjetoPortado* e = new (std::nothrow) EntradaObjetoPortado(leida);
        if (e != nullptr) AnadeALista(e);
    }
    return 0;
}

// ---- OcupantesRemolque ----------------------------------------------------------------------

int32_t OcupantesRemolque::Inicializa(Bicho* nuevo)
{
    dueno = nuevo;
    configurado = 1;
    return 0;
}

void OcupantesRemolque::Libera()
{
    if (configurado) {
        Vacia();
        return;
    }
    entradas.Vacia();
}

void OcupantesRemolque::Vacia() { entradas.VaciaLiberando(); }

int32_t OcupantesRemolque::Anade(Bicho* ocupante)
{
    if (ocupante == nullptr) return 0;
    EntradaOcupante* e = new (std::nothrow) EntradaOcupante{ocupante, ocupante->GetBitsListas()};
    QuitaDeListas(ocupante, LISTAS_MENOS_EJEC);
    ocupante->PonContenedor(dueno);
    if (e != nullptr && (entradas.GetIteradores() > 0 || !entradas.Anade(e))) delete e;
    return 0;
}

NodoAnillo* OcupantesRemolque::NodoDe(const Bicho* ocupante)
{
    for (NodoAnillo* n = entradas.GetPrimero(); n != entradas.GetCabeza(); n = n->siguiente) {
        if (Valor<EntradaOcupante>(n)->ocupante == ocupante) return n;
    }
    return nullptr;
}

int32_t OcupantesRemolque::Quita(Bicho* ocupante)
{
    NodoAnillo* n = NodoDe(ocupante);
    if (n == nullptr) return 0;
    EntradaOcupante* e = Valor<EntradaOcupante>(n);
    AnadeAListas(ocupante, e->listas);
    ocupante->PonContenedor(nullptr);
    entradas.QuitaNodo(n);
    delete e;
    return 0;
}

int32_t OcupantesRemolque::Saca(Bicho* ocupante, const Vector3D& posicion, PoligonoMapa* poligono, int32_t escena)
{
    NodoAnillo* n = NodoDe(ocupante);
    if (n == nullptr) return 0;
    EntradaOcupante* e = Valor<EntradaOcupante>(n);
    ocupante->PonContenedor(nullptr);
    ColocaBichoEnEscena(ocupante, escena, posicion, poligono);
    AnadeAListas(ocupante, e->listas);
    entradas.QuitaNodo(n);
    delete e;
    return 0;
}

bool OcupantesRemolque::Contiene(const Bicho* ocupante) { return ocupante != nullptr && NodoDe(ocupante) != nullptr; }

void OcupantesRemolque::SigueAPortador()
{
    if (dueno == nullptr) return;
    for (NodoAnillo* n = entradas.GetPrimero(); n != entradas.GetCabeza(); n = n->siguiente) {
        ColocaBichoEnEscena(Valor<EntradaOcupante>(n)->ocupante, dueno->GetEscenario(), dueno->GetPosicion(),
                            dueno->GetPoligono());
    }
}

int32_t OcupantesRemolque::Graba(int32_t d, FlujoGrabaCarga* f)
{
    if (!d) dueno = nullptr;
    if (GrabaCargaValor(d, &configurado, f)) return 1;
    if (!configurado) return 0;
    int32_t cuenta = entradas.GetCuenta();
    if (GrabaCargaBicho(d, &dueno, f) || GrabaCargaValor(d, &cuenta, f)) return 1;
    if (d) {
        for (NodoAnillo* n = entradas.GetPrimero(); n != entradas.GetCabeza(); n = n->siguiente) {
            EntradaOcupante* e = Valor<EntradaOcupante>(n);
            if (GrabaCargaBicho(d, &e->ocupante, f) || GrabaCargaValor(d, &e->listas, f)) return 1;
        }
        return 0;
    }
    if (cuenta < 0) return 1;
    for (int32_t i = 0; i < cuenta; ++i) {
        EntradaOcupante leida;
        if (GrabaCargaBicho(d, &leida.ocupante, f) || GrabaCargaValor(d, &leida.listas, f)) return 1;
        EntradaOcupante* e = new (std::nothrow) EntradaOcupante(leida);
        if (e != nullptr && (entradas.GetIteradores() > 0 || !entradas.Anade(e))) delete e;
    }
    return 0;
}
