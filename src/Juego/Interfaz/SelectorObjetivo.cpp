// Aiming an armed item with the pad: the list of targets in front of the character sorted by
// bearing, the nearest first marked, left and right stepping through them, the stick switching to
// a free aim point when the item may be used on the ground; releasing button 1 uses the item.
#include <algorithm>
#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Interfaz/ControlConsola.h"
#include "Juego/Interfaz/FicheroInterfaz.h"

EntornoConsola* SelectorObjetivo::Entorno() const { return dueno != nullptr ? dueno->GetEntorno() : nullptr; }

LayoutInterfaz* SelectorObjetivo::Layout() const { return Entorno() != nullptr ? Entorno()->GetLayout() : nullptr; }

void SelectorObjetivo::Asocia(ControlConsola* nuevo)
{
    dueno = nuevo;
    bicho = nullptr;
    actual = EntradaObjetivo{};
    configurado = 0;
    if (dueno != nullptr) configurado = 1;
}

void SelectorObjetivo::Vacia()
{
    lista.clear();
    actual = EntradaObjetivo{};
}

void SelectorObjetivo::ConstruyeLista()
{
    lista.clear();
    EntornoConsola* e = Entorno();
    if (e == nullptr || bicho == nullptr) return;
    PosMundo pos;
    uint32_t rumbo = 0;
    if (!e->GetPosicion(bicho, pos, rumbo)) return;
    std::vector<EntornoConsola::Candidato> candidatos;
    e->RecogeObjetivos(bicho, clave, candidatos);
    for (EntornoConsola::Candidato& c : candidatos) {
        c.entrada.rumbo = RumboObjetivo(rumbo, pos.x, pos.y, c.x, c.y);
        lista.push_back(c.entrada);
    }
    OrdenaPorRumbo(lista);
}

const EntradaObjetivo* SelectorObjetivo::ObjetivoMasCercano() const
{
    const EntradaObjetivo* mejor = nullptr;
    for (const EntradaObjetivo& e : lista)
        if (mejor == nullptr || e.distanciaCuad < mejor->distanciaCuad) mejor = &e;
    return mejor;
}

void SelectorObjetivo::Siguiente(bool adelante)
{
    const auto it = std::find(lista.begin(), lista.end(), actual);
    if (lista.empty()) {
        actual = EntradaObjetivo{};
    } else if (it == lista.end()) {
        if (adelante)
            actual = EntradaObjetivo{};
        else
            actual = lista.back();
    } else if (adelante) {
        actual = it + 1 == lista.end() ? lista.front() : *(it + 1);
    } else {
        actual = it == lista.begin() ? lista.back() : *(it - 1);
    }
    MarcaObjetivo();
}

void SelectorObjetivo::MantieneObjetivo()
{
    if (std::find(lista.begin(), lista.end(), actual) != lista.end()) return;
    const EntradaObjetivo* cercano = ObjetivoMasCercano();
    actual = cercano != nullptr ? *cercano : EntradaObjetivo{};
}

void SelectorObjetivo::MarcaObjetivo()
{
    EntornoConsola* e = Entorno();
    int32_t pixel[2] = {0, 0};
    if (e == nullptr || !IsConActual() || !e->GetPixelObjetivo(actual, pixel)) {
        OcultaMarca();
        return;
    }
    punto = {pixel[0], pixel[1]};
    if (LayoutInterfaz* l = Layout()) l->MuestraAccion(CURSOR_VALIDO, punto[0], punto[1]);
}

void SelectorObjetivo::OcultaMarca()
{
    if (LayoutInterfaz* l = Layout()) l->OcultaAccion();
}

bool SelectorObjetivo::Inicia(int32_t nuevaClave, Bicho* personaje)
{
    bicho = personaje;
    clave = nuevaClave;
    ConstruyeLista();
    const int32_t mascara = GetMascaraObjetivo(clave);
    if (!lista.empty() && mascara != 0) {
        actual = *ObjetivoMasCercano();
        MarcaObjetivo();
        estado = ESTADO_OBJETIVO;
        return true;
    }
    if (mascara != 0 && mascara != 2) return false;
    estado = ESTADO_LIBRE;
    actual = EntradaObjetivo{};
    EntornoConsola* e = Entorno();
    PosMundo pos;
    uint32_t rumbo = 0;
    if (e != nullptr && bicho != nullptr && e->GetPosicion(bicho, pos, rumbo)) {
        const double h = double(rumbo) * 2.0 * 3.14159265358979 / 4294967296.0;
        int32_t pixel[2] = {0, 0};
        if (e->ProyectaPunto(pos.x + float(DISTANCIA_INICIAL * std::cos(h)),
                             pos.y + float(DISTANCIA_INICIAL * std::sin(h)), pos.z, pixel))
            punto = {pixel[0], pixel[1]};
    }
    return true;
}

void SelectorObjetivo::Actualiza(const EstadoPad& pad)
{
    const bool stick = pad.x != 0 || pad.y != 0;
    const int32_t mascara = GetMascaraObjetivo(clave);
    switch (estado) {
    case ESTADO_OBJETIVO:
        if (stick && mascara == 2) {
            estado = ESTADO_LIBRE;
            return;
        }
        ConstruyeLista();
        if (lista.empty()) {
            actual = EntradaObjetivo{};
            return;
        }
        MantieneObjetivo();
        MarcaObjetivo();
        return;
    case ESTADO_SIN_OBJETIVO:
        if (stick && mascara == 2) estado = ESTADO_LIBRE;
        return;
    case ESTADO_LIBRE: {
        EntornoConsola* e = Entorno();
        punto[0] += static_cast<int32_t>(float(pad.x) * PASO_APUNTADO);
        punto[1] += static_cast<int32_t>(float(pad.y) * PASO_APUNTADO);
        int32_t rect[4] = {};
        if (e != nullptr && e->GetRectVisor(rect)) {
            punto[0] = std::clamp(punto[0], 0, std::max(rect[2] - 1, 0));
            punto[1] = std::clamp(punto[1], 0, std::max(rect[3] - 1, 0));
        }
        bool valido = false;
        if (e != nullptr && bicho != nullptr) {
            EntradaObjetivo encontrado;
            PosMundo pos;
            valido = e->BuscaObjetivoEnPunto(bicho, clave, punto.data(), encontrado) ||
                     (e->PosicionBajoPixel(punto.data(), pos) && e->PruebaPosicion(bicho, clave, pos));
        }
        if (LayoutInterfaz* l = Layout())
            l->MuestraAccion(valido ? CURSOR_VALIDO : CURSOR_INVALIDO, punto[0], punto[1]);
        return;
    }
    default: return;
    }
}

void SelectorObjetivo::ProcesaMensaje(int32_t tipo, int32_t boton)
{
    if (tipo == MENSAJE_PAD_SOLTADO && boton == 1) {
        UsaObjeto();
        return;
    }
    if (tipo != MENSAJE_PAD_PULSADO) return;
    if (boton == 4 || boton == 5) {
        if (estado == ESTADO_OBJETIVO || estado == ESTADO_LIBRE) {
            OcultaMarca();
            estado = ESTADO_SIN_OBJETIVO;
        }
    } else if (boton == 6 || boton == 7) {
        if (estado == ESTADO_OBJETIVO || estado == ESTADO_SIN_OBJETIVO) {
            Siguiente(boton == 7);
            estado = ESTADO_OBJETIVO;
        }
    }
}

void SelectorObjetivo::UsaObjeto()
{
    EntornoConsola* e = Entorno();
    Orden orden;
    bool enviar = false;
    EntradaObjetivo objetivo;
    bool hayObjetivo = false;
    if (estado == ESTADO_OBJETIVO && IsConActual()) {
        objetivo = actual;
        hayObjetivo = true;
    } else if (estado == ESTADO_LIBRE && e != nullptr && bicho != nullptr) {
        hayObjetivo = e->BuscaObjetivoEnPunto(bicho, clave, punto.data(), objetivo);
        PosMundo pos;
        if (!hayObjetivo && e->PosicionBajoPixel(punto.data(), pos) && e->PruebaPosicion(bicho, clave, pos) &&
            orden.SetTipo(GetOrdenSobrePosicion(clave)) && GetOrdenSobrePosicion(clave) != 0) {
            if (auto* p = orden.Get<ParametrosPunto>()) p->pos = pos;
            enviar = true;
        }
    }
    if (hayObjetivo) {
        if (objetivo.bicho != nullptr && GetOrdenSobreBicho(clave) != 0 && orden.SetTipo(GetOrdenSobreBicho(clave))) {
            if (auto* p = orden.Get<ParametrosBicho>()) p->bicho = objetivo.bicho;
            enviar = true;
        } else if (objetivo.dummy != nullptr && GetOrdenSobreDummy(clave) != 0 &&
                   orden.SetTipo(GetOrdenSobreDummy(clave))) {
            if (auto* p = orden.Get<ParametrosDummy>()) p->dummy = objetivo.dummy;
            enviar = true;
        }
    }
    if (enviar && e != nullptr) e->EnviaOrden(orden);
    if (dueno != nullptr) dueno->SetModo(ControlConsola::MODO_CONDUCE);
    OcultaMarca();
}
