#include "Juego/Bichos/Objetos/Mochila.h"

#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "data/GrabaCarga.h"

namespace {

void Huella(const Bicho* objeto, int32_t& ancho, int32_t& alto)
{
    const DimCuadricula* d = objeto != nullptr ? objeto->GetDimCuadricula() : nullptr;
    ancho = d != nullptr ? d->ancho : 0;
    alto = d != nullptr ? d->alto : 0;
}

template <typename F>
CeldaMochila* Recorre(CLista<CeldaMochila*>& lista, F&& acepta)
{
    for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente) {
        CeldaMochila* c = CLista<CeldaMochila*>::Valor(n);
        if (acepta(c)) return c;
    }
    return nullptr;
}

}  // namespace

int32_t Mochila::Inicializa(Bicho* nuevoDueno, int32_t nuevasColumnas, int32_t nuevasFilas, int32_t nuevoGrafico)
{
    dueno = nuevoDueno;
    columnas = nuevasColumnas;
    filas = nuevasFilas;
    grafico = nuevoGrafico;
    configurado = 1;
    return 0;
}

void Mochila::Libera()
{
    if (configurado) {
        Vacia();
        return;
    }
    celdas.Vacia();
}

void Mochila::Vacia() { celdas.VaciaLiberando(); }

void Mochila::Reinicia()
{
    columnas = 0;
    filas = 0;
    grafico = GRAFICO_MOCHILA_NINGUNO;
    dueno = nullptr;
}

int32_t Mochila::AnadeCelda(Bicho* objeto, int32_t columna, int32_t fila, uint8_t girado)
{
    CeldaMochila* c = new (std::nothrow) CeldaMochila{columna, fila, girado, 0, objeto};
    if (c == nullptr) return 1;
    if (celdas.GetIteradores() > 0 || !celdas.Anade(c)) {
        delete c;
        return 1;
    }
    return 0;
}

int32_t Mochila::PonEnHueco(Bicho* objeto, uint8_t forzado)
{
    int32_t columna = 0, fila = 0;
    uint8_t girado = 0;
    if (!forzado && !BuscaHueco(objeto, &columna, &fila, &girado)) return 1;
    return AnadeCelda(objeto, columna, fila, 0);
}

int32_t Mochila::PonEnCelda(Bicho* objeto, int32_t columna, int32_t fila, uint8_t girado)
{
    return AnadeCelda(objeto, columna, fila, girado);
}

void Mochila::MueveCelda(Bicho* objeto, int32_t columna, int32_t fila, uint8_t girado)
{
    CeldaMochila* c = Recorre(celdas, [&](const CeldaMochila* x) { return x->objeto == objeto; });
    if (c == nullptr) return;
    c->columna = columna;
    c->fila = fila;
    c->girado = girado;
}

void Mochila::Quita(Bicho* objeto)
{
    for (NodoAnillo* n = celdas.GetPrimero(); n != celdas.GetCabeza(); n = n->siguiente) {
        CeldaMochila* c = CLista<CeldaMochila*>::Valor(n);
        if (c->objeto != objeto) continue;
        celdas.QuitaNodo(n);
        delete c;
        return;
    }
}

CeldaMochila* Mochila::BuscaCelda(const Bicho* objeto)
{
    return Recorre(celdas, [&](const CeldaMochila* x) { return !x->levantado && x->objeto == objeto; });
}

CeldaMochila* Mochila::Cubre(int32_t columna, int32_t fila, const Bicho* excluido1, const Bicho* excluido2)
{
    return Recorre(celdas, [&](const CeldaMochila* x) {
        if (x->levantado || (x->objeto != nullptr && (x->objeto == excluido1 || x->objeto == excluido2))) {
            return false;
        }
        int32_t ancho = 0, alto = 0;
        Huella(x->objeto, ancho, alto);
        return columna >= x->columna && columna - x->columna < ancho && fila >= x->fila && fila - x->fila < alto;
    });
}

CeldaMochila* Mochila::GetCeldaEn(int32_t columna, int32_t fila) { return Cubre(columna, fila, nullptr, nullptr); }

CeldaMochila* Mochila::GetCeldaCubriendo(int32_t columna, int32_t fila, const Bicho* excluido1, const Bicho* excluido2)
{
    return Cubre(columna, fila, excluido1, excluido2);
}

bool Mochila::CompruebaHueco(Bicho* objeto, int32_t columna, int32_t fila, uint8_t girado, CeldaMochila** ocupante,
                             const Bicho* otroExcluido)
{
    if (ocupante != nullptr) *ocupante = nullptr;
    int32_t ancho = 0, alto = 0;
    Huella(objeto, ancho, alto);
    const int32_t spanColumnas = girado ? alto : ancho;
    const int32_t spanFilas = girado ? ancho : alto;
    if (columna < 0 || fila < 0) return false;
    if (static_cast<int64_t>(columna) + spanColumnas - 1 >= columnas ||
        static_cast<int64_t>(fila) + spanFilas - 1 >= filas) {
        return false;
    }
    CeldaMochila* primero = nullptr;
    for (int32_t f = fila; f < fila + spanFilas; ++f) {
        for (int32_t c = columna; c < columna + spanColumnas; ++c) {
            CeldaMochila* x = Cubre(c, f, objeto, otroExcluido);
            if (x == nullptr) continue;
            if (primero == nullptr) {
                primero = x;
            } else if (x->objeto != primero->objeto) {
                if (ocupante != nullptr) *ocupante = nullptr;
                return false;
            }
        }
    }
    if (ocupante != nullptr) *ocupante = primero;
    return true;
}

bool Mochila::BuscaHueco(Bicho* objeto, int32_t* columna, int32_t* fila, uint8_t* /*girado*/)
{
    for (int32_t f = 0; f < filas; ++f) {
        for (int32_t c = 0; c < columnas; ++c) {
            const CeldaMochila* x = GetCeldaEn(c, f);
            if (x != nullptr && x->objeto != objeto) continue;
            CeldaMochila* ocupante = nullptr;
            if (CompruebaHueco(objeto, c, f, 0, &ocupante, nullptr) && ocupante == nullptr) {
                if (columna != nullptr) *columna = c;
                if (fila != nullptr) *fila = f;
                return true;
            }
        }
    }
    return false;
}

int32_t Mochila::Graba(int32_t d, FlujoGrabaCarga* f)
{
    if (!d) {
        Vacia();
        Reinicia();
    }
    if (GrabaCargaValor(d, &configurado, f)) return 1;
    if (!configurado) return 0;
    int32_t cuenta = celdas.GetCuenta();
    bool error = GrabaCargaValor(d, &columnas, f) || GrabaCargaValor(d, &filas, f) || GrabaCargaValor(d, &grafico, f) ||
                 GrabaCargaBicho(d, &dueno, f) || GrabaCargaValor(d, &cuenta, f);
    if (!error && d) {
        for (NodoAnillo* n = celdas.GetPrimero(); n != celdas.GetCabeza() && !error; n = n->siguiente) {
            CeldaMochila* c = CLista<CeldaMochila*>::Valor(n);
            error = GrabaCargaValor(d, &c->columna, f) || GrabaCargaValor(d, &c->fila, f) ||
                    GrabaCargaValor(d, &c->girado, f) || GrabaCargaBicho(d, &c->objeto, f);
        }
    }
    if (!error && !d) {
        error = cuenta < 0;
        for (int32_t i = 0; i < cuenta && !error; ++i) {
            CeldaMochila celda;
            error = GrabaCargaValor(d, &celda.columna, f) || GrabaCargaValor(d, &celda.fila, f) ||
                    GrabaCargaValor(d, &celda.girado, f) || GrabaCargaBicho(d, &celda.objeto, f) ||
                    AnadeCelda(celda.objeto, celda.columna, celda.fila, celda.girado);
        }
    }
    if (error && !d) {
        Vacia();
        configurado = 0;
    }
    return error ? 1 : 0;
}
