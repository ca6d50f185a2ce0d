#pragma once
// A world of two empty scenes with one floor polygon in each, so that bichos and positions can
// be put in the same scene or in different ones; and scenery dummies as small records that
// tracked references can point at.
#include <gtest/gtest.h>

#include <memory>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasDummy.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"

namespace prueba_escenas {

struct DummyFalso : Referenciable {
    Bicho* dueno = nullptr;
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    uint32_t angulo = 0;
    uint32_t anguloVentana = 0;
};
inline Dummy* D(DummyFalso* d) { return reinterpret_cast<Dummy*>(d); }
inline DummyFalso* F(const Dummy* d) { return reinterpret_cast<DummyFalso*>(const_cast<Dummy*>(d)); }

class DummiesFalsos : public ConsultasDummy {
public:
    DummiesFalsos() { PonConsultasDummy(this); }
    ~DummiesFalsos() override { PonConsultasDummy(nullptr); }
    Referenciable* ComoReferenciable(Dummy* d) override { return F(d); }
    Dummy* DesdeReferenciable(Referenciable* r) override { return D(dynamic_cast<DummyFalso*>(r)); }
    Bicho* GetDueno(const Dummy* d) override { return F(d)->dueno; }
    bool GetPosicion(const Dummy* d, Vector3D& p, PoligonoMapa*& poligono) override
    {
        p = F(d)->posicion;
        poligono = F(d)->poligono;
        return true;
    }
    uint32_t GetAngulo(const Dummy* d) override { return F(d)->angulo; }
    uint32_t GetAnguloVentana(const Dummy* d) override { return F(d)->anguloVentana; }
};

struct Escenas : ::testing::Test {
    Mundo mundo;
    Mundo* antes = g_Mundo;
    PoligonoMapa suelo[2];
    DummiesFalsos dummies;
    Escenas()
    {
        auto lista = std::make_unique<ListaGeometriasEscenario>();
        EXPECT_EQ(lista->Asigna(2, nullptr), 0);
        for (int32_t i = 0; i < 2; ++i) suelo[i].Inicializa(0, lista->GetGeometria(i), 0);
        mundo.geometrias.Pon(lista.release());
        g_Mundo = &mundo;
    }
    ~Escenas() override { g_Mundo = antes; }
    void Pon(Bicho& b, int32_t escena, Vector3D p, uint32_t angulo = 0)
    {
        b.posicion = p;
        b.poligono = &suelo[escena];
        b.angulo = angulo;
    }
};

}  // namespace prueba_escenas
