// The field routines of the soldier's save blocks: the chain of every save block with the soldier's
// own kinds of field.
#pragma once

#include <cstdint>
#include <cstring>

#include "Juego/Bichos/ConoVision.h"
#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "Juego/Comun/CadenaCampos.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

// The fields of one block in order; after the first failure every later call does nothing.
class CamposGraba : public CadenaCampos<CamposGraba> {
public:
    using CadenaCampos::CadenaCampos;

    template <size_t N>
    CamposGraba& A(uint8_t (&bytes)[N])
    {
        fallo = fallo || GrabaCargaBytes(f, d, bytes, N) != 0;
        return *this;
    }
    template <size_t N>
    CamposGraba& A(int32_t (&palabras)[N])
    {
        for (int32_t& p : palabras) V(p);
        return *this;
    }
    CamposGraba& N(char (&nombre)[32])
    {
        fallo = fallo || GrabaCargaNombre(d, nombre, f) != 0;
        return *this;
    }
    CamposGraba& P(PosicionObjetivo& pos)
    {
        fallo = fallo || GrabaCargaPosMundo(d, &pos.posicion, &pos.poligono, f) != 0;
        return *this;
    }
    // A world position with its floor polygon; read back, the position changes only on success.
    CamposGraba& PM(PosMundo& p)
    {
        Vector3D v{p.x, p.y, p.z};
        fallo = fallo || GrabaCargaPosMundo(d, &v, &p.poligono, f) != 0;
        if (!fallo) {
            p.x = v.x;
            p.y = v.y;
            p.z = v.z;
        }
        return *this;
    }
    CamposGraba& R(EnlaceLista& enlace)
    {
        fallo = fallo || GrabaCargaReferenciaBicho(d, &enlace, f) != 0;
        return *this;
    }
    // A target record: the tracked bicho and its position.
    CamposGraba& O(RegistroObjetivoSoldado& r) { return R(r.enlace).P(r.pos); }
    // A double target record: the tracked entity and two positions.
    CamposGraba& OD(RegistroPuntoObjetivo& r)
    {
        fallo = fallo || GrabaCargaReferenciaEnte(d, &r.enlaceDummy, f) != 0;
        return P(r.punto).P(r.dueno);
    }
    CamposGraba& RO(ReferenciaObjetivo& r)
    {
        fallo = fallo || r.GrabaCarga(d, f) != 0;
        return *this;
    }
    CamposGraba& OP(RegistroObjetivoPos& r) { return B(r.bicho).P(r.pos1).P(r.pos2).V(r.palabra); }
    CamposGraba& R40(Registro40& r) { return A(r.palabras).P(r.pos).B(r.bicho); }
    CamposGraba& RP(RefBichoPos& r) { return R(r.enlace).P(r.pos); }
    CamposGraba& Nombrado(PosicionNombrada*& objeto)
    {
        fallo = fallo || GrabaCargaObjetoPorNombre(d, &objeto, f) != 0;
        return *this;
    }
    CamposGraba& RutaNombrada(Ruta*& ruta)
    {
        fallo = fallo || GrabaCargaRuta(d, &ruta, f) != 0;
        return *this;
    }
    CamposGraba& LuzNombrada(Luz*& luz)
    {
        fallo = fallo || GrabaCargaLuz(d, &luz, f) != 0;
        return *this;
    }
    // A four-character tag, compared when read.
    CamposGraba& Etiqueta(const char (&etiqueta)[4])
    {
        char leida[4];
        std::memcpy(leida, etiqueta, 4);
        fallo = fallo || GrabaCargaBytes(f, d, leida, 4) != 0 || std::memcmp(leida, etiqueta, 4) != 0;
        return *this;
    }
    // A presence byte: 0 or 1, anything else refused.
    CamposGraba& Presencia(bool& presente)
    {
        uint8_t byte = presente ? 1 : 0;
        fallo = fallo || GrabaCargaValor(d, &byte, f) != 0 || byte > 1;
        if (!fallo) presente = byte != 0;
        return *this;
    }
    CamposGraba& Vision(ParametrosVision& v)
    {
        return V(v.modoNormal, v.modoA, v.modoB, v.amplitudCorta, v.amplitudNormal, v.amplitudLarga, v.maxBarrido,
                 v.pasoBarrido, v.alcanceCorto, v.alcanceNormal, v.alcanceLargo);
    }
};
